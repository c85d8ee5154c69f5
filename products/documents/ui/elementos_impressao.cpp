/*
 * Builds the text elements of a printed document: numbers, dates and captions all pass through
 * Texto, so the one point size and row height of the object reach each element made here.
 * DataOuNula prepares the dates of the data being printed.
 */
#include "products/documents/ui/elementos_impressao.h"

namespace products {

using platform::report::Element;
using platform::report::HAlign;

Element TElementosImpressao::Texto(double x, double y, double w, const QString& t,
                                   bool Negrito) const {
    platform::report::TextStyle s;
    s.pointSize = FPontos;
    s.bold = Negrito;
    return Element::Text(x, y, w, FAltura, t, s);
}

Element TElementosImpressao::Numero(double x, double y, double w, const QString& t,
                                    const QString& Formato, bool Negrito) const {
    return Texto(x, y, w, t, Negrito).Format(Formato).Align(HAlign::Right);
}

Element TElementosImpressao::Data(double x, double y, double w, const QString& t) const {
    return Texto(x, y, w, t).Format(QStringLiteral("dd/mm/yyyy"));
}

void TElementosImpressao::Titulos(platform::report::Band& Banda, double y,
                                  std::initializer_list<TTitulo> Colunas) const {
    for (const TTitulo& c : Colunas)
        Banda.Add(Texto(c.x, y, c.w, QString::fromUtf8(c.Texto), true)
                      .Align(c.Direita ? HAlign::Right : HAlign::Left));
}

// An invalid QDateTime, such as the Fechamento of a document still open, becomes a null QVariant,
// so the dataset holds no value there instead of an invalid date.
QVariant DataOuNula(const QDateTime& Data) {
    return Data.isValid() ? QVariant(Data) : QVariant();
}

}  // namespace products
