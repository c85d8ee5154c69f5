#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "analytics/analyses/core/definicao_analise.h"

namespace analytics {

// A value of a calculated measure; one that is not available is shown as "Sem base".
struct TValorFormulaAnalise {
    bool Disponivel = false;
    long double Valor = 0;
};

// Answers a measure code on the current row (Total false) or over the whole slice (true).
using TResolverMedidaAnalise = std::function<TValorFormulaAnalise(const QString&, bool)>;

// Available with that number unless it is NaN, infinite or beyond 10^18 in magnitude.
TValorFormulaAnalise DefinirValorFormula(long double Valor);
TValorFormulaAnalise LimparValorFormula();

// Reads and evaluates one expression in a single pass (recursive descent, no tree):
// expression = term {("+"|"-") term}; term = factor {("*"|"/") factor};
// factor = "+" factor | "-" factor | "(" expression ")" | "[" CODE "]" | TOTAL "(" "[" CODE "]"
// ")" | number. At most 128 operations and 32 nesting levels. Syntax errors raise
// EArgumentoAnalise "<message> Posição <n>.".
class TLeitorFormulaAnalise {
public:
    // EArgumentoAusenteAnalise without a resolver; EArgumentoAnalise for an empty text or one
    // over 2048 characters.
    TLeitorFormulaAnalise(const QString& Texto, TResolverMedidaAnalise Resolver);
    TValorFormulaAnalise Avaliar();

private:
    TValorFormulaAnalise Expressao();
    TValorFormulaAnalise Termo();
    TValorFormulaAnalise Fator();
    TValorFormulaAnalise Medida(bool Total);
    TValorFormulaAnalise Numero();
    void PularEspacos();
    bool Fim() const;
    QChar Atual() const;
    void ContarOperacao();
    [[noreturn]] void Erro(const QString& Mensagem) const;

    QString FTexto;
    int FPosicao = 1;  // of the next character, from 1
    int FProfundidade = 0;
    int FOperacoes = 0;
    TResolverMedidaAnalise FResolver;
};

TValorFormulaAnalise AvaliarFormulaAnalise(const QString& Texto,
                                           const TResolverMedidaAnalise& Resolver);

// The identification checks of the definition's formulas, then their dependencies (each
// formula evaluated with placeholders for the allowed measures and through the other
// formulas), as messages prefixed with the formula's name.
QStringList ValidarFormulasAnalise(const TDefinicaoAnalise& Definicao,
                                   const QStringList& MedidasPermitidas);

}  // namespace analytics
