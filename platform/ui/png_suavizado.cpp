/*
 * Keeps a source picture and paints it into a rectangle, choosing per call between three paths:
 * direct, from a resampled copy, or scaled by the painter. Draw is const yet fills the mutable
 * cache through GerarCache, so a repeated size costs one resampling. Every change of picture goes
 * through Definir, which keeps the cache from outliving its source.
 */
#include "platform/ui/png_suavizado.h"

#include <QPainter>

namespace platform::ui {

TPngSuavizado::TPngSuavizado(QImage imagem) {
    Definir(std::move(imagem));
}

bool TPngSuavizado::CarregarPng(const QByteArray& dados) {
    // Decoding into a local leaves imagem_ and its cache untouched when the data is refused.
    QImage nova;
    if (!nova.loadFromData(dados, "PNG")) {
        return false;
    }
    Definir(std::move(nova));
    return true;
}

void TPngSuavizado::Definir(QImage imagem) {
    cache_ = QImage();
    imagem_ = std::move(imagem);
}

bool TPngSuavizado::GerarCache(int largura, int altura) const {
    // Non-premultiplied ARGB source, resampled in premultiplied form so that transparent
    // pixels do not bleed their colour into the edges.
    const QImage fonte = imagem_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage alvo = fonte.scaled(largura, altura, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // cache_ is replaced only after this check, so a failed scaling never counts as generated.
    if (alvo.isNull() || alvo.width() != largura || alvo.height() != altura) {
        return false;
    }
    cache_ = std::move(alvo);
    ++gerados_;
    return true;
}

void TPngSuavizado::Draw(QPainter& painter, const QRect& destino) const {
    if (imagem_.isNull() || destino.width() <= 0 || destino.height() <= 0) {
        return;
    }
    if (destino.size() == imagem_.size()) {
        painter.drawImage(destino.topLeft(), imagem_);
        return;
    }
    if (cache_.isNull() || cache_.size() != destino.size()) {
        if (!GerarCache(destino.width(), destino.height())) {
            painter.save();
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter.drawImage(destino, imagem_);
            painter.restore();
            return;
        }
    }
    painter.drawImage(destino.topLeft(), cache_);
}

}  // namespace platform::ui
