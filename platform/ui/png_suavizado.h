#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

namespace platform::ui {

// A PNG picture that draws itself resampled with smooth (alpha-aware) interpolation to the
// target size, caching the resampled picture per size. Drawing at the picture's own size
// never builds a cache; changing the picture drops it; a failed resampling draws the
// picture unsmoothed.
class TPngSuavizado {
public:
    TPngSuavizado() = default;
    explicit TPngSuavizado(QImage imagem);

    bool CarregarPng(const QByteArray& dados);  // false (picture unchanged) when not a PNG
    void Definir(QImage imagem);                // the "Changed" of the picture
    const QImage& Imagem() const { return imagem_; }
    bool Vazia() const { return imagem_.isNull(); }

    void Draw(QPainter& painter, const QRect& destino) const;

    // Size of the cached picture, or an empty size when there is none.
    QSize TamanhoCache() const { return cache_.isNull() ? QSize() : cache_.size(); }
    int CachesGerados() const { return gerados_; }

private:
    bool GerarCache(int largura, int altura) const;

    QImage imagem_;
    mutable QImage cache_;
    mutable int gerados_ = 0;
};

}  // namespace platform::ui
