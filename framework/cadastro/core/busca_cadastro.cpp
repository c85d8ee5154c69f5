/*
 * Describes searchable fields and applies their filters in two ways: record by record in memory
 * through TBuscaDataset and TPeriodoBusca, or as an SQL condition with parameters through
 * ComporFiltroConsulta. Both join the field filters with "and" and let the quick text match any
 * one of the fields marked BuscaRapida. Values travel as lists parallel to the field list, where
 * an empty string means no filter. TBuscaDataset expects ValidarValores to be called before
 * ConfirmarValores, which stores what it is given.
 */
#include "framework/cadastro/core/busca_cadastro.h"

#include <QRegularExpression>
#include <stdexcept>

namespace framework {

namespace {

// The same character as ascii_char(31) in the SQL below; both forms must use one separator.
const QChar kSeparadorElementos(31);

// Lets a value padded by a fixed-width column, such as "S  ", equal "S"; leading spaces are kept.
QString SemBrancosFinais(QString s) {
    while (!s.isEmpty() && s.back() == ' ')
        s.chop(1);
    return s;
}

bool IguaisSemCaixa(const QString& a, const QString& b) {
    return a.toUpper() == b.toUpper();
}

bool LerInteiro(const QString& texto, qint64& valor) {
    bool ok = false;
    valor = texto.toLongLong(&ok);
    return ok;
}

// Field names are inserted into the SQL text, where a parameter cannot stand, so only letters,
// digits, underscore and $ pass, with no digit or $ first. A qualified name such as T.NOME throws.
void ExigirIdentificador(const QString& nome) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!re.match(nome).hasMatch())
        throw std::invalid_argument("campo de busca com nome inválido");
}

}  // namespace

QString TextoSituacaoFiltro(TSituacaoFiltro s) {
    switch (s) {
        case TSituacaoFiltro::sfSim:
            return "S";
        case TSituacaoFiltro::sfNao:
            return "N";
        default:
            return {};
    }
}

// The zeros in the format give the minimum digits: with "0000", 42 becomes "0042", -42 becomes
// "-0042" and 12345 stays whole.
QString FormatarInteiro(qint64 valor, const QString& formato) {
    const int digitos = int(formato.count('0'));
    QString s = QString::number(valor < 0 ? -valor : valor).rightJustified(digitos, '0');
    return valor < 0 ? "-" + s : s;
}

TCampoBusca TCampoBusca::Criar(const QString& Nome, const QString& Rotulo, TModoBusca Modo,
                               const QString& Formato, bool BuscaRapida) {
    TCampoBusca c;
    c.Nome = Nome;
    c.Rotulo = Rotulo;
    c.Modo = Modo;
    c.Formato = Formato;
    c.BuscaRapida = BuscaRapida;
    return c;
}

TCampoBusca TCampoBusca::Seletor(const QString& Nome, const QString& Rotulo,
                                 TFonteOpcoesFiltro Opcoes, const QString& Dependencia) {
    TCampoBusca c = Criar(Nome, Rotulo, TModoBusca::bmInteiroExato, {}, false);
    c.Opcoes = std::move(Opcoes);
    c.Dependencia = Dependencia;
    return c;
}

// An initial state other than yes or no becomes an empty value, so the field starts without a
// filter.
TCampoBusca TCampoBusca::SimNao(const QString& Nome, const QString& Rotulo,
                                TSituacaoFiltro Inicial) {
    TCampoBusca c = Criar(Nome, Rotulo, TModoBusca::bmTextoExato, {}, false);
    c.Situacao = true;
    c.ValorInicial = TextoSituacaoFiltro(Inicial);
    return c;
}

// The mode bmContem serves only the quick search; as a chosen filter the fixed options make the
// comparison exact.
TCampoBusca TCampoBusca::Escolha(const QString& Nome, const QString& Rotulo,
                                 const QVector<TOpcaoFixaFiltro>& Opcoes, const QString& Inicial,
                                 bool BuscaRapida) {
    TCampoBusca c = Criar(Nome, Rotulo, TModoBusca::bmContem, {}, BuscaRapida);
    c.OpcoesFixas = Opcoes;
    c.ValorInicial = Inicial;
    return c;
}

// Works on a copy, and sets TextoDireto only where nothing else already makes the field a direct
// filter.
TCampoBusca TCampoBusca::EmDestaque() const {
    TCampoBusca c = *this;
    if (!c.FiltroDireto())
        c.TextoDireto = true;
    return c;
}

bool TCampoBusca::FiltroDireto() const {
    return TextoDireto || Situacao || bool(Opcoes) || !OpcoesFixas.isEmpty();
}

QString TCampoBusca::Condicao() const {
    return Modo == TModoBusca::bmContem ? QString::fromUtf8("Contém") : QStringLiteral("Igual a");
}

bool TCampoBusca::ValorValido(const QString& Valor) const {
    if (Situacao)
        return Valor == "S" || Valor == "N";
    if (!OpcoesFixas.isEmpty()) {
        for (const auto& o : OpcoesFixas) {
            if (o.first == Valor)
                return true;
        }
        return false;
    }
    if (Modo != TModoBusca::bmInteiroExato)
        return true;
    qint64 n = 0;
    if (!LerInteiro(QString(Valor).remove('.'), n))
        return false;
    // Accepts the plain number or its padded form: with the format "000", "7" and "007" pass but
    // "07" does not.
    if (QString::number(n) == Valor)
        return true;
    return !Formato.isEmpty() && FormatarInteiro(n, Formato) == Valor;
}

// A null field matches nothing. Rapida tells the quick text from a chosen filter, which matters
// for fixed options: the quick text may match part of the value, the filter must equal all of it.
bool TCampoBusca::Corresponde(const QVariant& Campo, const QString& Valor, bool Rapida) const {
    if (Campo.isNull())
        return false;
    const QString texto = Campo.toString();
    if (!OpcoesFixas.isEmpty() && !Rapida)
        return IguaisSemCaixa(SemBrancosFinais(texto), Valor);
    switch (Modo) {
        case TModoBusca::bmContem:
            return texto.contains(Valor, Qt::CaseInsensitive);
        case TModoBusca::bmElementoExato:
            // Wrapping both sides in separators makes only whole elements match: "12" is found in
            // a list of 12 and 30, but not in one of 123 and 30.
            return (kSeparadorElementos + texto + kSeparadorElementos)
                .contains(kSeparadorElementos + Valor + kSeparadorElementos, Qt::CaseInsensitive);
        case TModoBusca::bmTextoExato:
            return IguaisSemCaixa(SemBrancosFinais(texto), Valor);
        case TModoBusca::bmInteiroExato: {
            if (texto == Valor)
                return true;
            // Covers a filter typed in padded form: field 7 with the format "000" becomes "007"
            // and equals the value "007".
            qint64 n = 0;
            return !Formato.isEmpty() && LerInteiro(texto, n) &&
                   FormatarInteiro(n, Formato) == Valor;
        }
    }
    return false;
}

TBuscaDataset::TBuscaDataset(const QVector<TCampoBusca>& Campos) : FCampos(Campos) {
    // Keeps FValores as long as FCampos, which Aceita relies on when it indexes both; initial
    // values filter from the start.
    for (const auto& c : FCampos)
        FValores.append(c.ValorInicial);
}

// Changes no stored value. Blank entries are skipped; the first bad one stops the check with its
// index in Invalido, and Total then counts only the filled values before it.
bool TBuscaDataset::ValidarValores(const QStringList& Valores, int& Invalido, int& Total) const {
    Invalido = -1;
    Total = 0;
    for (int i = 0; i < FCampos.size() && i < Valores.size(); ++i) {
        const QString v = Valores[i].trimmed();
        if (v.isEmpty())
            continue;
        if (!FCampos[i].ValorValido(v)) {
            Invalido = i;
            return false;
        }
        ++Total;
    }
    return true;
}

void TBuscaDataset::ConfirmarValores(const QStringList& Valores) {
    // A list shorter than the fields yields empty strings for the rest, which clears those
    // filters.
    for (int i = 0; i < FValores.size(); ++i)
        FValores[i] = Valores.value(i).trimmed();
}

bool TBuscaDataset::Aceita(const std::function<QVariant(const QString&)>& ValorDoCampo) const {
    // Without quick text this is already met; otherwise one BuscaRapida field must contain it, so
    // with no such field every record is refused.
    bool textoAtendido = FTexto.isEmpty();
    for (int i = 0; i < FCampos.size(); ++i) {
        const TCampoBusca& c = FCampos[i];
        const QVariant v = ValorDoCampo(c.Nome);
        if (!FValores[i].isEmpty() && !c.Corresponde(v, FValores[i], false))
            return false;
        if (!textoAtendido && c.BuscaRapida)
            textoAtendido = c.Corresponde(v, FTexto, true);
    }
    return textoAtendido;
}

void TPeriodoBusca::Aplicar(const QDate& Inicio, const QDate& Fim, const QString& CampoNome) {
    QDate inicio = Inicio, fim = Fim;
    // Without a date field there is nothing to compare, so the period is cleared whatever dates
    // came in.
    if (CampoNome.isEmpty()) {
        inicio = fim = QDate();
    }
    // Both dates or neither; the check precedes the assignments, so a refused period leaves the
    // former one in force.
    if (inicio.isValid() != fim.isValid() || (inicio.isValid() && inicio > fim))
        throw std::invalid_argument("Informe as duas datas em ordem crescente.");
    FInicio = inicio;
    FFim = fim;
    FCampo = CampoNome;
}

bool TPeriodoBusca::RegistroNoPeriodo(const QVariant& Data) const {
    if (!Aplicado() || FCampo.isEmpty())
        return true;
    if (Data.isNull())
        return false;
    const QDateTime d = Data.toDateTime();
    // The end is exclusive at the start of the next day: for a period ending on 31 January, 23:59
    // that day is inside and 1 February 00:00 is outside.
    return d >= FInicio.startOfDay() && d < FFim.addDays(1).startOfDay();
}

QString TextoBotaoFiltros(int Valores, bool PeriodoAplicado) {
    // The period counts as one filter: two values and a period give "Filtros (3)".
    const int n = Valores + (PeriodoAplicado ? 1 : 0);
    return n > 0 ? QString("Filtros (%1)").arg(n) : QStringLiteral("Filtros");
}

TFiltroConsulta ComporFiltroConsulta(const QVector<TCampoBusca>& Campos, const QStringList& Valores,
                                     const QString& Texto) {
    TFiltroConsulta f;
    QStringList partes;
    // Adds a value under the next name and returns its placeholder, so Parametros and Valores stay
    // index by index: the first call gives ":F1", the second ":F2".
    auto parametro = [&f](const QVariant& valor) {
        const QString nome = QString("F%1").arg(f.Parametros.size() + 1);
        f.Parametros.append(nome);
        f.Valores.append(valor);
        return ":" + nome;
    };
    for (int i = 0; i < Campos.size(); ++i) {
        const TCampoBusca& c = Campos[i];
        // Checked before the blank value is skipped, because the quick search below inserts the
        // names of fields without a filter too.
        ExigirIdentificador(c.Nome);
        const QString v = Valores.value(i).trimmed();
        if (v.isEmpty())
            continue;
        // Tested before the mode, since fields with fixed options carry bmContem and would
        // otherwise become a partial match.
        if (c.Situacao || !c.OpcoesFixas.isEmpty() || c.Modo == TModoBusca::bmTextoExato) {
            partes.append(QString("upper(trim(%1)) = upper(%2)").arg(c.Nome, parametro(v)));
        } else if (c.Modo == TModoBusca::bmInteiroExato) {
            qint64 n = 0;
            // Dots are dropped as thousands separators, so "1.234" is bound as the number 1234.
            if (!LerInteiro(QString(v).remove('.'), n))
                throw std::invalid_argument("valor de filtro inválido");
            partes.append(QString("%1 = %2").arg(c.Nome, parametro(n)));
        } else if (c.Modo == TModoBusca::bmElementoExato) {
            partes.append(QString("(ascii_char(31) || %1 || ascii_char(31)) containing "
                                  "(ascii_char(31) || %2 || ascii_char(31))")
                              .arg(c.Nome, parametro(v)));
        } else {
            partes.append(QString("%1 containing %2").arg(c.Nome, parametro(v)));
        }
    }
    const QString texto = Texto.trimmed();
    if (!texto.isEmpty()) {
        QStringList ou;
        for (const auto& c : Campos) {
            if (!c.BuscaRapida)
                continue;
            // The cast compares the field as text, so digits inside a number can match; each field
            // gets its own parameter holding the same text.
            ou.append(
                QString("cast(%1 as varchar(8191)) containing %2").arg(c.Nome, parametro(texto)));
        }
        // With text but no field to search, the condition is false for every row, the same outcome
        // as in Aceita.
        partes.append(ou.isEmpty() ? QStringLiteral("1 = 0") : "(" + ou.join(" or ") + ")");
    }
    // A filter "ana" on NOME with the text "sp" searched in UF gives "NOME containing :F1 and
    // (cast(UF as varchar(8191)) containing :F2)"; with nothing filled in, the condition is empty
    // and the caller must not add a "where" for it.
    f.Condicao = partes.join(" and ");
    return f;
}

}  // namespace framework
