#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/app/singletone_behaviour.h"
#include "progression/ads/ads_settings_v2.h"

/// Small components that tie a menu to the web and to the stores.
namespace tarvik {

/// For a button that opens an address.
class URLLinker : public Component {
 public:
  void OpenLink(const std::string& url);
};

/// Deactivates its object in a build for any other store.
class MarketObject : public Component {
 public:
  std::vector<Drumo::Market> targetMarkets;

 private:
  void OnEnable() override;
};

/// Marks what needs a store's games service.
class PlayServiceObject : public MarketObject {};

/// The sales of this run, by item id.
class SaleManager : public SingletoneBehaviour<SaleManager> {
 public:
  std::map<std::string, float> ActiveSales;

  bool HasSale(const std::string& id) const { return ActiveSales.contains(id); }
  float GetSale(const std::string& id) const { return HasSale(id) ? ActiveSales.at(id) : 0; }
  /// False for an item that has one already, which stays.
  bool AddSale(const std::string& id, float sale) { return ActiveSales.emplace(id, sale).second; }

 private:
  void OnCreate() override;
};

}  // namespace tarvik
