#pragma once

#include "platform/report/report_definition.h"

#include <QDateTime>
#include <initializer_list>

namespace products {

// The texts of a printed stock document (production order, butcher routine) in one point size
// and row height: plain or bold texts, numbers right-aligned in a format (",0.00" unless
// given), dates "dd/mm/yyyy", and a row of bold column captions.
class TElementosImpressao {
public:
    inline static const QString kNumero = QStringLiteral(",0.00");

    TElementosImpressao(int Pontos, double Altura) : FPontos(Pontos), FAltura(Altura) {}

    platform::report::Element Texto(double x, double y, double w, const QString& t,
                                    bool Negrito = false) const;
    platform::report::Element Numero(double x, double y, double w, const QString& t,
                                     const QString& Formato = kNumero, bool Negrito = false) const;
    platform::report::Element Data(double x, double y, double w, const QString& t) const;

    struct TTitulo {
        const char* Texto;  // UTF-8
        double x, w;
        bool Direita;
    };
    void Titulos(platform::report::Band& Banda, double y,
                 std::initializer_list<TTitulo> Colunas) const;

private:
    int FPontos;
    double FAltura;
};

// A date of a printed dataset, null when there is none.
QVariant DataOuNula(const QDateTime& Data);

}  // namespace products
