#pragma once

#include "data/app/singletone_behaviour.h"

namespace tarvik {

class GUIGroup;

/// The money shop, where videos are watched for money. It opens for a player who cannot pay.
class ShopBehaviour : public SingletoneBehaviour<ShopBehaviour> {
 public:
  Ref<GUIGroup> gui;

  /// Nothing happens in a scene without a shop.
  static void Show();
  /// Pays `reward` if the video is watched to its end.
  void ShowRewardedAd(int reward);
};

}  // namespace tarvik
