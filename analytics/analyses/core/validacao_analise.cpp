/*
 * Validates analysis definitions, saved views and filters, and merges the filters of a panel into
 * its blocks. The validators gather user messages in a list, and an empty list means valid.
 * ValidarDefinicaoAnalise separates panels from single datasets, and both paths check filters
 * through ValidarFiltrosAnalise, which relies on the two parsers at the end. LerDefinicaoAnalise
 * goes from stored text to a validated definition and reports failure through its result, while
 * PrepararBlocoPainel throws.
 */
#include "analytics/analyses/core/validacao_analise.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "analytics/analyses/core/definicao_json.h"
#include "analytics/analyses/core/erros_analise.h"
#include "analytics/analyses/core/formulas_analise.h"
#include "platform/base/iso8601.h"

namespace analytics {
namespace {

constexpr int kProblemaMaximo = 2048;

// Turns the exception into a list entry, so a bad period is reported together with the other
// problems.
void MensagemPeriodo(const TPeriodoAnalise& periodo, QStringList& mensagens) {
    try {
        ValidarPeriodoAnalise(periodo);
    } catch (const EArgumentoAnalise& e) {
        mensagens << e.Mensagem();
    }
}

QStringList ValidarPainel(const TDefinicaoAnalise& d) {
    QStringList m;
    if (d.Blocos.isEmpty() || d.Blocos.size() > 8) {
        m << QString::fromUtf8("O painel deve conter de uma a oito visões.");
    }
    // One message per faulty block: three blocks without a view give the same text three times.
    for (const auto& b : d.Blocos) {
        if (b.Visao <= 0) {
            m << QString::fromUtf8("Selecione uma visão válida para cada bloco.");
        }
    }
    // With false, a blank value passes when the filter is marked Perguntar. PrepararBlocoPainel
    // later checks the same filters with true.
    m << ValidarFiltrosAnalise(ConjuntoAnalise(QStringLiteral("PAINEL")), d.Filtros, false);
    if (d.ModoPeriodo == TModoPeriodoAnalise::mpFixo) {
        MensagemPeriodo(d.Periodo, m);
    }
    return m;
}

}  // namespace

// Cuts every character up to U+0020 from both ends, control characters included, but leaves a
// no-break space, which QString::trimmed would remove. In a text of blanks alone inicio reaches
// fim, the second loop does not run and the result is empty.
QString AparadoAnalise(const QString& texto) {
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= 0x20) {
        ++inicio;
    }
    while (fim > inicio && texto.at(fim - 1).unicode() <= 0x20) {
        --fim;
    }
    return texto.mid(inicio, fim - inicio);
}

QStringList ValidarDefinicaoAnalise(const TDefinicaoAnalise& d) {
    QStringList m;
    if (d.Formato != 1) {
        m << QString::fromUtf8("Formato de visão incompatível. Revise a definição.");
    }
    if (d.Catalogo != 1) {
        m << QString::fromUtf8("Catálogo incompatível. Revise os campos e as medidas.");
    }
    if (d.Conjunto.isEmpty()) {
        m << QString::fromUtf8("Informe o conjunto de dados.");
    }
    // The remaining checks assume this format, this catalogue and a named dataset, so they are not
    // attempted without them.
    if (!m.isEmpty()) {
        return m;
    }
    if (EhPainelAnalise(d)) {
        return ValidarPainel(d);
    }
    TConjuntoAnalise conjunto;
    try {
        // An unknown dataset ends the validation with a single message, because every later check
        // needs its fields.
        conjunto = ConjuntoAnalise(d.Conjunto);
    } catch (const EArgumentoAnalise& e) {
        return {e.Mensagem()};
    }

    if (d.Medidas.isEmpty()) {
        m << QString::fromUtf8("Selecione ao menos uma medida.");
    }
    // The limit covers rows and columns together: two rows and one column pass, two and two do
    // not.
    if (d.Linhas.size() + d.Colunas.size() > 3) {
        m << QString::fromUtf8("Use até três campos de agrupamento.");
    }
    if (d.Limite < 1 || d.Limite > 5000) {
        m << QString::fromUtf8("O limite deve ficar entre 1 e 5000 grupos.");
    }

    // Shared by the three conferir calls, so a field used both as row and as column counts as
    // repeated. The ordering and quantity checks below read it too, and must therefore come after
    // those calls.
    QStringList usados;
    const auto conferir = [&](const QStringList& codigos, bool comoMedida) {
        for (const QString& codigo : codigos) {
            if (usados.contains(codigo)) {
                m << QString::fromUtf8("Campo repetido: %1.").arg(codigo);
            } else if (ConjuntoPossuiCampo(conjunto, codigo)) {
                if (CampoDoConjunto(conjunto, codigo).Medida != comoMedida) {
                    m << QString::fromUtf8("Uso incompatível do campo: %1.").arg(codigo);
                }
            } else {
                // A formula code is accepted only among the measures. In rows or columns it is
                // reported as unavailable.
                bool formula = false;
                if (comoMedida) {
                    for (const auto& f : d.Formulas) {
                        formula = formula || f.Codigo == codigo;
                    }
                }
                if (!formula) {
                    m << QString::fromUtf8("Campo indisponível: %1.").arg(codigo);
                }
            }
            // Added even when rejected, so ordering by a faulty field does not raise a second
            // message about the ordering.
            usados << codigo;
        }
    };
    conferir(d.Linhas, false);
    conferir(d.Colunas, false);
    conferir(d.Medidas, true);

    if (!usados.contains(d.OrdenarPor)) {
        m << QString::fromUtf8("Selecione um campo exibido para a ordenação.");
    }
    // Dates are checked only when the dataset filters by period and the period is fixed.
    if (conjunto.FiltraPeriodo && d.ModoPeriodo == TModoPeriodoAnalise::mpFixo) {
        MensagemPeriodo(d.Periodo, m);
    }
    m << ValidarFiltrosAnalise(conjunto, d.Filtros, false);

    const QString quantidade = QStringLiteral("QUANTIDADE");
    // A sum over several products could mix units such as kilos and pieces. Stock may be grouped
    // by unit instead, while other datasets must show the product.
    if (usados.contains(quantidade)) {
        const bool produto = usados.contains(QStringLiteral("PRODUTO"));
        if (conjunto.Codigo == QLatin1String("ESTOQUE")) {
            if (!produto && !usados.contains(QStringLiteral("UNIDADE"))) {
                m << QString::fromUtf8(
                    "Agrupe o estoque por produto ou unidade para não somar unidades "
                    "incompatíveis.");
            }
        } else if (!produto) {
            m << QString::fromUtf8(
                "Agrupe a quantidade por produto para não somar unidades incompatíveis.");
        }
    }
    m << ValidarFormulasAnalise(d, MedidasDoConjunto(conjunto));
    return m;
}

// The limits count UTF-16 units of the text as typed: a name with outer blanks is trimmed for the
// emptiness test but not for the limit of 90.
QStringList ValidarVisaoAnalise(const TVisaoAnalise& v) {
    QStringList m;
    if (AparadoAnalise(v.Nome).isEmpty()) {
        m << QString::fromUtf8("Informe o nome da visão.");
    }
    if (v.Empresa < 1) {
        m << QString::fromUtf8("Informe a empresa da visão.");
    }
    if (v.Proprietario < 1) {
        m << QString::fromUtf8("Informe o proprietário da visão.");
    }
    // The number of filters is limited only for a saved view; ValidarDefinicaoAnalise itself sets
    // no maximum.
    if (v.Definicao.Filtros.size() > 20) {
        m << QString::fromUtf8("Use até 20 filtros na visão salva.");
    }
    m << ValidarDefinicaoAnalise(v.Definicao);
    if (v.Nome.size() > 90) {
        m << QString::fromUtf8("O nome da visão deve ter até 90 caracteres.");
    }
    if (v.Pasta.size() > 60) {
        m << QString::fromUtf8("A pasta deve ter até 60 caracteres.");
    }
    if (v.Descricao.size() > 1000) {
        m << QString::fromUtf8("A descrição deve ter até 1000 caracteres.");
    }
    return m;
}

// The first three checks skip to the next filter, since the later ones need a known, filterable
// field and a valid operator. After them one filter can add several messages, for example for
// length and for value.
QStringList ValidarFiltrosAnalise(const TConjuntoAnalise& Conjunto,
                                  const QVector<TFiltroAnalise>& Filtros,
                                  bool ValoresObrigatorios) {
    QStringList m;
    for (const auto& f : Filtros) {
        if (!ConjuntoPossuiCampo(Conjunto, f.Campo)) {
            m << QString::fromUtf8("Filtro desconhecido: %1.").arg(f.Campo);
            continue;
        }
        const TCampoAnalise campo = CampoDoConjunto(Conjunto, f.Campo);
        if (!campo.Filtravel) {
            m << QString::fromUtf8("Campo não disponível para filtro: %1.").arg(campo.Nome);
            continue;
        }
        const int operador = static_cast<int>(f.Operador);
        // The accepted operators are the numbers 0 to 3, so adding one to the enumeration means
        // raising this bound.
        if (operador < 0 || operador > 3) {
            m << QString::fromUtf8("Operador inválido no filtro %1.").arg(campo.Nome);
            continue;
        }
        const bool contem = f.Operador == TOperadorFiltroAnalise::ofContem;
        if (f.Valor.size() > 255) {
            m << QString::fromUtf8("Use até 255 caracteres no filtro %1.").arg(campo.Nome);
        }
        if (campo.TipoChave == TTipoCampoAnalise::tcData && contem) {
            m << QString::fromUtf8(
                     "Use Igual, Maior ou igual ou Menor ou igual no filtro de data %1.")
                     .arg(campo.Nome);
        }
        const QString valor = AparadoAnalise(f.Valor);
        // A "contains" filter looks for part of a text, so its value need not parse as a whole
        // code or date.
        if (!valor.isEmpty() && !contem) {
            // The key type decides, not the display type: a field shown as text but keyed by an
            // integer needs a code here.
            if (campo.TipoChave == TTipoCampoAnalise::tcInteiro) {
                qint32 codigo = 0;
                if (!TentarLerCodigoFiltro(valor, codigo)) {
                    m << QString::fromUtf8(
                             "Informe um código inteiro entre -2147483648 e 2147483647 no "
                             "filtro %1.")
                             .arg(campo.Nome);
                }
            } else if (campo.TipoChave == TTipoCampoAnalise::tcData) {
                QDate data;
                if (!TentarLerDataFiltro(valor, data)) {
                    m << QString::fromUtf8(
                             "Informe uma data válida no formato aaaa-mm-dd no filtro %1.")
                             .arg(campo.Nome);
                }
            }
        }
        // A blank value passes only while values are optional and the filter asks for it at run
        // time.
        if (valor.isEmpty() && (ValoresObrigatorios || !f.Perguntar)) {
            m << QString::fromUtf8("Informe o valor do filtro %1.").arg(campo.Nome);
        }
    }
    return m;
}

// A panel filter reaches a block only if the field exists in both datasets, is filterable in the
// block and has the same key type in both. Otherwise a value checked against the panel's type
// could be of the wrong kind for the block.
bool FiltroGlobalAplicavel(const QString& ConjuntoBloco, const QString& Campo) {
    if (ConjuntoBloco.isEmpty() || ConjuntoBloco == QLatin1String("PAINEL")) {
        return false;
    }
    const TConjuntoAnalise painel = ConjuntoAnalise(QStringLiteral("PAINEL"));
    if (!ConjuntoPossuiCampo(painel, Campo)) {
        return false;
    }
    TConjuntoAnalise bloco;
    // An unknown block dataset means that the filter does not apply; the exception does not reach
    // the caller.
    try {
        bloco = ConjuntoAnalise(ConjuntoBloco);
    } catch (const EArgumentoAnalise&) {
        return false;
    }
    if (!ConjuntoPossuiCampo(bloco, Campo)) {
        return false;
    }
    const TCampoAnalise campo = CampoDoConjunto(bloco, Campo);
    return campo.Filtravel && campo.TipoChave == CampoDoConjunto(painel, Campo).TipoChave;
}

TDefinicaoAnalise PrepararBlocoPainel(const TDefinicaoAnalise& Painel,
                                      const TDefinicaoAnalise& Bloco) {
    if (!EhPainelAnalise(Painel) || EhPainelAnalise(Bloco)) {
        throw EArgumentoAnalise(QString::fromUtf8(
            "O painel deve referenciar visões de dados, sem painéis dentro de painéis."));
    }
    const QStringList m =
        ValidarFiltrosAnalise(ConjuntoAnalise(QStringLiteral("PAINEL")), Painel.Filtros, true);
    if (!m.isEmpty()) {
        throw EArgumentoAnalise(m.join(QStringLiteral("\r\n")));
    }
    // Works on a copy, so the block's own definition stays as it was. Panel filters follow the
    // block's filters, and those that do not apply are skipped without a message: one own filter
    // and two applicable out of three give three.
    TDefinicaoAnalise resultado = Bloco;
    for (const auto& f : Painel.Filtros) {
        if (FiltroGlobalAplicavel(Bloco.Conjunto, f.Campo)) {
            resultado.Filtros << f;
        }
    }
    return resultado;
}

bool LerDefinicaoAnalise(const QString& Texto, TDefinicaoAnalise& Definicao, QString& Problema) {
    // Both outputs are cleared first, so nothing from an earlier call survives a failure.
    Definicao = TDefinicaoAnalise();
    Problema.clear();
    try {
        Definicao = DesserializarDefinicaoAnalise(Texto);
        Problema = ValidarDefinicaoAnalise(Definicao).join(QStringLiteral("\r\n"));
    } catch (const EArgumentoAnalise& e) {
        // These three exception types become a problem text; any other type goes on to the caller.
        Problema = e.Mensagem();
    } catch (const platform::base::EConversaoDataHora& e) {
        Problema = e.Mensagem();
    } catch (const nlohmann::json::exception& e) {
        Problema = QString::fromUtf8(e.what());
    }
    if (Problema.isEmpty()) {
        return true;
    }
    // A text can parse and still fail validation, so the definition is reset again and the caller
    // never gets a rejected one. The problem is cut to its first kProblemaMaximo characters.
    Definicao = TDefinicaoAnalise();
    Problema = Problema.left(kProblemaMaximo);
    return false;
}

// Valor is written only on success, so a caller keeps its earlier value after a failure.
bool TentarLerCodigoFiltro(const QString& Texto, qint32& Valor) {
    const QString t = AparadoAnalise(Texto);
    if (t.isEmpty() || t == QLatin1String("-")) {
        return false;
    }
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        // Only ASCII digits pass, with a minus sign allowed in first place: "-12" is accepted,
        // "+12" and "1-2" are not.
        if (!(c >= u'0' && c <= u'9') && !(i == 0 && c == u'-')) {
            return false;
        }
    }
    bool ok = false;
    // Reading in 64 bits lets 2147483648 convert and then fail the range test. A number too long
    // even for 64 bits leaves ok false.
    const qlonglong n = t.toLongLong(&ok);
    if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max()) {
        return false;
    }
    Valor = static_cast<qint32>(n);
    return true;
}

bool TentarLerDataFiltro(const QString& Texto, QDate& Valor) {
    const QString t = AparadoAnalise(Texto);
    // The size test comes first and protects the at() calls. It also requires leading zeros:
    // "2026-3-1" is refused.
    if (t.size() != 10 || t.at(4) != u'-' || t.at(7) != u'-') {
        return false;
    }
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (i != 4 && i != 7 && !(t.at(i) >= u'0' && t.at(i) <= u'9')) {
            return false;
        }
    }
    const int ano = t.left(4).toInt();
    const QDate data(ano, t.mid(5, 2).toInt(), t.mid(8, 2).toInt());
    // The digits alone do not make a date: "2026-02-30" fails in isValid, and the year "0000"
    // fails the lower bound.
    if (ano < 1 || !data.isValid()) {
        return false;
    }
    Valor = data;
    return true;
}

}  // namespace analytics
