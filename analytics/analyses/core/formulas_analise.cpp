/*
 * Evaluates formula texts while reading them, and checks the formulas of a definition. Control
 * goes from Avaliar down through Expressao, Termo and Fator, and back to Expressao inside
 * parentheses; measure codes are answered by the caller's resolver. The reader's methods share one
 * cursor, FPosicao, and leave it just after what they consumed. A missing value travels up as an
 * unavailable result, while syntax errors and exceeded limits throw. ValidarFormulasAnalise runs
 * the same reader with a resolver that evaluates formulas through one another, which brings out
 * cycles and unknown codes.
 */
#include "analytics/analyses/core/formulas_analise.h"

#include <charconv>
#include <cmath>

#include "analytics/analyses/core/erros_analise.h"

namespace analytics {
namespace {

// The error messages spell out 2048, 128 and 32 as text, so a changed limit needs its message
// changed too.
constexpr int kTextoMaximo = 2048;
constexpr int kOperacoesMaximas = 128;
constexpr int kNiveisMaximos = 32;
constexpr long double kLimite = 1e18L;

// Plain ASCII ranges: lower case and accented letters are refused. Digits belong to codes such as
// F_1 but not to function names.
bool LetraCodigo(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

bool LetraFuncao(QChar c) {
    return (c >= u'A' && c <= u'Z') || c == u'_';
}

bool Digito(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

TValorFormulaAnalise DefinirValorFormula(long double Valor) {
    TValorFormulaAnalise v;
    // The limit itself is allowed: 1e18 is available and 1e19 is not. As each operation's result
    // passes here, an intermediate overflow leaves the whole formula without a value, even if a
    // later division would bring it back into range.
    if (std::isfinite(Valor) && std::fabs(Valor) <= kLimite) {
        v.Disponivel = true;
        v.Valor = Valor;
    }
    return v;
}

TValorFormulaAnalise LimparValorFormula() {
    return {};
}

TLeitorFormulaAnalise::TLeitorFormulaAnalise(const QString& Texto, TResolverMedidaAnalise Resolver)
    : FTexto(Texto), FResolver(std::move(Resolver)) {
    // Calling an empty std::function would throw std::bad_function_call in the middle of the
    // reading, so it is refused here.
    if (!FResolver) {
        throw EArgumentoAusenteAnalise(QStringLiteral("Informe o resolvedor de medidas."));
    }
    if (FTexto.isEmpty() || FTexto.size() > kTextoMaximo) {
        throw EArgumentoAnalise(QString::fromUtf8("A fórmula deve conter de 1 a 2048 caracteres."));
    }
    FPosicao = 1;
}

bool TLeitorFormulaAnalise::Fim() const {
    return FPosicao > FTexto.size();
}

QChar TLeitorFormulaAnalise::Atual() const {
    // At the end this is the null character, which equals none of the symbols the callers compare
    // with; they need no end test of their own.
    return Fim() ? QChar() : FTexto.at(FPosicao - 1);
}

void TLeitorFormulaAnalise::PularEspacos() {
    while (!Fim()) {
        const QChar c = Atual();
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') {
            break;
        }
        ++FPosicao;
    }
}

void TLeitorFormulaAnalise::Erro(const QString& Mensagem) const {
    // The position is where the cursor stands at the throw, so moving an increment before or after
    // a check changes the number the user sees.
    throw EArgumentoAnalise(QString::fromUtf8("%1 Posição %2.").arg(Mensagem).arg(FPosicao));
}

void TLeitorFormulaAnalise::ContarOperacao() {
    ++FOperacoes;
    if (FOperacoes > kOperacoesMaximas) {
        Erro(QString::fromUtf8("A fórmula excede 128 operações."));
    }
}

TValorFormulaAnalise TLeitorFormulaAnalise::Avaliar() {
    // The counters start afresh so that Avaliar can be called again, even after a throw that left
    // the depth raised.
    FPosicao = 1;
    FProfundidade = 0;
    FOperacoes = 0;
    const TValorFormulaAnalise v = Expressao();
    PularEspacos();
    // Expressao stops at the first character it cannot continue with. In "2 3" that is the 3,
    // which must not be dropped silently.
    if (!Fim()) {
        Erro(QString::fromUtf8("Conteúdo não permitido na fórmula."));
    }
    return v;
}

TValorFormulaAnalise TLeitorFormulaAnalise::Expressao() {
    TValorFormulaAnalise v = Termo();
    for (;;) {
        PularEspacos();
        const QChar op = Atual();
        if (op != u'+' && op != u'-') {
            return v;
        }
        ++FPosicao;
        ContarOperacao();
        // The right side is read even when the left is unavailable: the cursor has to pass it, and
        // its syntax and codes still get checked. Folding into v makes the operators left
        // associative: 10 - 4 - 3 is 3.
        const TValorFormulaAnalise d = Termo();
        if (!v.Disponivel || !d.Disponivel) {
            v = LimparValorFormula();
        } else {
            v = DefinirValorFormula(op == u'+' ? v.Valor + d.Valor : v.Valor - d.Valor);
        }
    }
}

TValorFormulaAnalise TLeitorFormulaAnalise::Termo() {
    TValorFormulaAnalise v = Fator();
    for (;;) {
        PularEspacos();
        const QChar op = Atual();
        if (op != u'*' && op != u'/') {
            return v;
        }
        ++FPosicao;
        ContarOperacao();
        const TValorFormulaAnalise d = Fator();
        // A zero divisor is no error: the result becomes unavailable, and so does whatever is
        // computed from it.
        if (!v.Disponivel || !d.Disponivel || (op == u'/' && d.Valor == 0)) {
            v = LimparValorFormula();
        } else {
            v = DefinirValorFormula(op == u'*' ? v.Valor * d.Valor : v.Valor / d.Valor);
        }
    }
}

TValorFormulaAnalise TLeitorFormulaAnalise::Fator() {
    PularEspacos();
    // Counts nested factors, signs included, which bounds the recursion. The innermost number
    // takes a level too: 31 parentheses around 7 reach 32.
    ++FProfundidade;
    if (FProfundidade > kNiveisMaximos) {
        Erro(QString::fromUtf8("A fórmula excede 32 níveis."));
    }
    TValorFormulaAnalise v;
    const QChar c = Atual();
    // A unary plus uses a level but does not count as an operation, unlike the minus below.
    if (c == u'+') {
        ++FPosicao;
        v = Fator();
    } else if (c == u'-') {
        ++FPosicao;
        ContarOperacao();
        // The sign binds to the next factor only, so "-2 * 3" is (-2) * 3.
        const TValorFormulaAnalise f = Fator();
        // Subtracting from 0 turns a zero into plain 0, where negating it would give -0.
        v = f.Disponivel ? DefinirValorFormula(0 - f.Valor) : LimparValorFormula();
    } else if (c == u'(') {
        ++FPosicao;
        v = Expressao();
        PularEspacos();
        if (Atual() != u')') {
            Erro(QString::fromUtf8("Feche o parêntese."));
        }
        ++FPosicao;
    } else if (c == u'[') {
        v = Medida(false);
    } else if (!c.isNull() && LetraFuncao(c)) {
        const int inicio = FPosicao;
        while (!Fim() && LetraFuncao(Atual())) {
            ++FPosicao;
        }
        const QString nome = FTexto.mid(inicio - 1, FPosicao - inicio);
        // The cursor is already past the name here, so "SOMA(" is reported at position 5.
        if (nome != QLatin1String("TOTAL")) {
            Erro(QString::fromUtf8("Função desconhecida: %1.").arg(nome));
        }
        PularEspacos();
        if (Atual() != u'(') {
            Erro(QString::fromUtf8("TOTAL exige uma medida entre parênteses."));
        }
        ++FPosicao;
        PularEspacos();
        if (Atual() != u'[') {
            Erro(QString::fromUtf8("Esperado identificador de medida entre colchetes."));
        }
        // TOTAL takes one measure, not an expression: in "TOTAL([A] + [B])" the check for the
        // closing parenthesis fails at the plus.
        v = Medida(true);
        PularEspacos();
        if (Atual() != u')') {
            Erro(QString::fromUtf8("Feche o parêntese de TOTAL."));
        }
        ++FPosicao;
    } else if (!c.isNull() && (Digito(c) || c == u'.')) {
        v = Numero();
    } else {
        Erro(QString::fromUtf8("Esperado número decimal, medida ou expressão."));
    }
    --FProfundidade;
    return v;
}

// At "[": the code directly after it, white space allowed before "]".
TValorFormulaAnalise TLeitorFormulaAnalise::Medida(bool Total) {
    ++FPosicao;
    const int inicio = FPosicao;
    while (!Fim() && LetraCodigo(Atual())) {
        ++FPosicao;
    }
    const QString codigo = FTexto.mid(inicio - 1, FPosicao - inicio);
    if (codigo.isEmpty()) {
        Erro(QString::fromUtf8("Identificador de medida inválido."));
    }
    PularEspacos();
    if (Atual() != u']') {
        Erro(QString::fromUtf8("Identificador de medida inválido."));
    }
    ++FPosicao;
    return FResolver(codigo, Total);
}

// Digits and points in the invariant format: no sign, no exponent, no thousands separator.
TValorFormulaAnalise TLeitorFormulaAnalise::Numero() {
    const int inicio = FPosicao;
    // Takes the whole run, even with several points, and leaves the judgement to the conversion.
    // For "1.5.2" from_chars stops at the second point, short of fim, and the error gives the
    // position after the run.
    while (!Fim() && (Digito(Atual()) || Atual() == u'.')) {
        ++FPosicao;
    }
    const QByteArray texto = FTexto.mid(inicio - 1, FPosicao - inicio).toLatin1();
    long double valor = 0;
    const char* fim = texto.constData() + texto.size();
    // from_chars ignores the locale, so the point is the decimal sign on every machine.
    const auto r = std::from_chars(texto.constData(), fim, valor, std::chars_format::fixed);
    if (r.ec == std::errc::result_out_of_range && r.ptr == fim) {
        return LimparValorFormula();  // beyond even the extended type: no base
    }
    if (r.ec != std::errc() || r.ptr != fim) {
        Erro(QString::fromUtf8("Esperado número decimal, medida ou expressão."));
    }
    return DefinirValorFormula(valor);
}

TValorFormulaAnalise AvaliarFormulaAnalise(const QString& Texto,
                                           const TResolverMedidaAnalise& Resolver) {
    TLeitorFormulaAnalise leitor(Texto, Resolver);
    return leitor.Avaliar();
}

QStringList ValidarFormulasAnalise(const TDefinicaoAnalise& Definicao,
                                   const QStringList& MedidasPermitidas) {
    QStringList mensagens;
    if (Definicao.Formulas.size() > 10) {
        mensagens << QString::fromUtf8("Use até dez fórmulas por análise.");
    }
    QStringList vistos;
    // Problems are collected, not thrown, so the user gets them together. Invalid codes enter
    // vistos as well, and of two equal codes only the later one is reported.
    for (const auto& f : Definicao.Formulas) {
        bool valido = f.Codigo.startsWith(QLatin1String("F_")) && f.Codigo.size() <= 30 &&
                      !vistos.contains(f.Codigo);
        for (const QChar c : f.Codigo) {
            valido = valido && LetraCodigo(c);
        }
        if (!valido) {
            mensagens << QString::fromUtf8("Identificador de fórmula inválido ou repetido: %1.")
                             .arg(f.Codigo);
        }
        const QString nome = f.Nome.trimmed();
        if (nome.isEmpty() || nome.size() > 90) {
            mensagens << QString::fromUtf8(
                "Informe um nome de até 90 caracteres para cada fórmula.");
        }
        vistos << f.Codigo;
    }

    // The codes being evaluated at this moment, outermost first. Meeting one of them again is a
    // cycle: with F_1 = [F_2] + 1 and F_2 = [F_1] + 1, the stack holds F_1 and F_2 when F_1 is
    // asked for again.
    QStringList pilha;
    TResolverMedidaAnalise resolver;
    // Declared before it is assigned because the lambda calls itself through the captured
    // reference.
    resolver = [&](const QString& codigo, bool) -> TValorFormulaAnalise {
        if (MedidasPermitidas.contains(codigo)) {
            // Any number would do, as only exceptions count here. "[A] / ([A] - [B])" divides by
            // zero with these ones, which is merely unavailable and gives no message.
            return DefinirValorFormula(1);
        }
        if (pilha.contains(codigo) || pilha.size() >= 10) {
            throw EArgumentoAnalise(
                QString::fromUtf8("Dependência circular entre fórmulas: %1.").arg(codigo));
        }
        const TFormulaAnalise* formula = nullptr;
        for (const auto& f : Definicao.Formulas) {
            if (f.Codigo == codigo) {
                formula = &f;
                break;
            }
        }
        if (!formula) {
            throw EArgumentoAnalise(
                QString::fromUtf8("Medida desconhecida na fórmula: %1.").arg(codigo));
        }
        pilha << codigo;
        TValorFormulaAnalise valor;
        try {
            valor = AvaliarFormulaAnalise(formula->Expressao, resolver);
        } catch (...) {
            // Without this removal a failed formula would leave its code on the stack, and the
            // formulas checked after it could be reported as circular.
            pilha.removeLast();
            throw;
        }
        pilha.removeLast();
        return valor;
    };
    for (const auto& f : Definicao.Formulas) {
        try {
            // Goes through the resolver instead of evaluating the expression directly, so the
            // formula's own code is on the stack and a self reference is found. The message
            // carries the name of the formula started here, even when the error lies in one it
            // refers to.
            resolver(f.Codigo, false);
        } catch (const EArgumentoAnalise& e) {
            mensagens << QStringLiteral("%1: %2").arg(f.Nome, e.Mensagem());
        }
    }
    return mensagens;
}

}  // namespace analytics
