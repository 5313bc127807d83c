/*
 * Builds one FuelModel from the loose values of a set record and moves it into the collection
 * under sKey. The duplicate check runs before anything is built, so a dropped model leaves the
 * collection untouched and costs no allocation.
 */
#include "surface_fire/FuelModels.h"

namespace kv {

FuelModel* FuelModels::Add(const std::string& FuelModelID, const std::string& Description,
                           double BulkDensityDepth, double Loading1Hour, double Loading10Hour,
                           double Loading100Hour, double LoadingLiveHerb, double LoadingLiveWoody,
                           double SurfaceToVolume1Hour, double SurfaceToVolumeLiveHerb,
                           double SurfaceToVolumeLiveWoody, double MoistureOfExtinction,
                           double HeatContentDead, double HeatContentLiveHerb,
                           double HeatContentLiveWoody, double FuelCat, double HerbType,
                           const std::string& Key, const std::string& sKey) {
    // The first model under a key stays; a later one is dropped without an error.
    if (!sKey.empty() && models_.Find(sKey)) return nullptr;
    auto model = std::make_shared<FuelModel>();
    model->FuelModelID = FuelModelID;
    model->Description = Description;
    model->Loading1Hour = Loading1Hour;
    model->Loading10Hour = Loading10Hour;
    model->Loading100Hour = Loading100Hour;
    // No parameter carries a 1000-h load, so every model added here has it at 0.
    model->Loading1000Hour = 0;
    model->LoadingLiveWoody = LoadingLiveWoody;
    model->SurfaceToVolume1Hour = SurfaceToVolume1Hour;
    model->SurfaceToVolumeLiveHerb = SurfaceToVolumeLiveHerb;
    model->SurfaceToVolumeLiveWoody = SurfaceToVolumeLiveWoody;
    model->HeatContentDead = HeatContentDead;
    model->HeatContentLiveHerb = HeatContentLiveHerb;
    model->HeatContentLiveWoody = HeatContentLiveWoody;
    model->BulkDensityDepth = BulkDensityDepth;
    // Stored as passed. The loader hands in the record's extinction already multiplied by 100.
    model->MoistureOfExtinction = MoistureOfExtinction;
    model->LoadingLiveHerb = LoadingLiveHerb;
    model->FuelCat = FuelCat;
    model->HerbType = HerbType;
    // Key is stored on the model, while sKey only indexes the collection. The loader passes the
    // identifier for both.
    model->Key = Key;
    return &models_.Add(std::move(model), sKey);
}

}  // namespace kv
