// The runs of text a page of a document draws and where each starts, for tests of where text
// stands on the page.
#pragma once

#include "platform/richtext/RichTextDocument.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QTextItem>
#include <QTransform>

#include <vector>

namespace cindral::testing {

struct TextRun {
    double x = 0;  // twips from the page's left edge
    double y = 0;  // of the baseline, twips from the page's top edge
    QString text;
};

// A device of 1440 dots an inch (so twips) that keeps the text drawn on it and nothing else.
class TextRunRecorder final : public QPaintDevice {
public:
    std::vector<TextRun> Runs;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
            case PdmHeight:
                return 20 * 1440;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 1440;
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return 1;
        }
    }

private:
    class Engine final : public QPaintEngine {
    public:
        explicit Engine(std::vector<TextRun>& runs) : QPaintEngine(QPaintEngine::AllFeatures), runs_(runs) {}
        bool begin(QPaintDevice* /*device*/) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& changed) override {
            if (changed.state() & QPaintEngine::DirtyTransform) transform_ = changed.transform();
        }
        void drawPixmap(const QRectF& /*r*/, const QPixmap& /*pm*/, const QRectF& /*sr*/) override {}
        // Lines and frames are not kept (the base class's polygons call each other without end).
        using QPaintEngine::drawPolygon;
        void drawPolygon(const QPointF* /*points*/, int /*count*/, PolygonDrawMode /*mode*/) override {}
        void drawPath(const QPainterPath& /*path*/) override {}
        void drawTextItem(const QPointF& p, const QTextItem& textItem) override {
            const QPointF at = transform_.map(p);
            runs_.push_back(TextRun{at.x(), at.y(), textItem.text()});
        }
        Type type() const override { return QPaintEngine::User; }

    private:
        std::vector<TextRun>& runs_;
        QTransform transform_;
    };
    mutable Engine engine_{Runs};
};

inline std::vector<TextRun> TextRunsOnPage(const RichTextDocument& document, int page) {
    TextRunRecorder recorder;
    {
        QPainter painter(&recorder);
        document.DrawPage(painter, page);
    }
    return recorder.Runs;
}

}  // namespace cindral::testing
