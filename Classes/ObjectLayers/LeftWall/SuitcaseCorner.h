#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The base of the two views of the shuttered window and the suitcase under it. It shows both as the progress has them,
/// and opens whichever has just had its lock solved.
class SuitcaseCorner : public ObjectLayer {
public:
    void loadLayer() override;

protected:
    bool initCorner(const std::string& sceneFile);
    /// Sets the look, before anything that is due to open is noted as opened.
    virtual void showProgress();
    /// Shows the suitcase opening.
    virtual void open() = 0;

    Widget* openWindow = nullptr;
    /// Opaque while the suitcase is open.
    Widget* suitcase = nullptr;
    Widget* roller = nullptr;
    Widget* book = nullptr;

private:
    void openShutters();

    Widget* shutWindow = nullptr;
};
