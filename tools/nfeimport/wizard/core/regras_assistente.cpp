/*
 * Decides what the import wizard shows and allows, with no window and no stored state: each
 * function works from its arguments alone. The page functions give captions and the path forward,
 * the validators return the first failure they meet, and the supplier and status functions choose
 * texts and colours. PerguntaImportacao builds on SituacaoAnulada, so the codes that count as void
 * are listed in one place for the question.
 */
#include "tools/nfeimport/wizard/core/regras_assistente.h"

namespace tools::nfeimport {

namespace t = textos_assistente;

QString LegendaPagina(TPaginaAssistente pagina) {
    switch (pagina) {
        case TPaginaAssistente::Arquivo:
            return QStringLiteral("Arquivo XML");
        case TPaginaAssistente::Fornecedor:
            return QStringLiteral("Fornecedor");
        case TPaginaAssistente::Produtos:
            return QStringLiteral("Produtos");
        case TPaginaAssistente::Duplicatas:
            return QStringLiteral("Duplicatas");
        case TPaginaAssistente::Conferencia:
            return QString::fromUtf8("Conferência");
    }
    // Reached only by a value outside the enumeration, which gets an empty caption.
    return {};
}

TPaginaAssistente ProximaPagina(TPaginaAssistente atual, bool temDuplicatas) {
    switch (atual) {
        case TPaginaAssistente::Arquivo:
            return TPaginaAssistente::Fornecedor;
        case TPaginaAssistente::Fornecedor:
            return TPaginaAssistente::Produtos;
        case TPaginaAssistente::Produtos:
            // The only branch that depends on the note: without installments, Produtos leads
            // straight to Conferencia.
            return temDuplicatas ? TPaginaAssistente::Duplicatas : TPaginaAssistente::Conferencia;
        case TPaginaAssistente::Duplicatas:
        case TPaginaAssistente::Conferencia:
            // Conferencia maps to itself, so asking for the page after the last one is harmless to
            // the caller's position.
            return TPaginaAssistente::Conferencia;
    }
    return atual;
}

bool VoltarHabilitado(TPaginaAssistente pagina) {
    return pagina == TPaginaAssistente::Fornecedor;
}

QString LegendaAvancar(TPaginaAssistente pagina) {
    return pagina == TPaginaAssistente::Conferencia ? QStringLiteral("Importar")
                                                    : QString::fromUtf8("Avançar");
}

// Returns at the first failed check, so one message is shown at a time and the later checks can
// count on the earlier ones.
std::optional<TFalhaPagina> ValidarPaginaArquivo(bool notaCarregada, const QDate& entrada,
                                                 const QDate& emissao, const QString& natureza) {
    if (!notaCarregada)
        return TFalhaPagina{QStringLiteral("edArquivo"), t::kSemNota};
    if (!entrada.isValid())
        return TFalhaPagina{QStringLiteral("edDataEntrada"), t::kSemDataEntrada};
    // An unknown issue date skips this comparison. Otherwise, with an issue on 20/12, an entry on
    // 19/12 fails and one on 20/12 passes.
    if (emissao.isValid() && entrada < emissao)
        return TFalhaPagina{QStringLiteral("edDataEntrada"), t::kEntradaAntesEmissao};
    // Trimmed first, so a nature made only of blanks counts as missing.
    if (natureza.trimmed().isEmpty())
        return TFalhaPagina{QStringLiteral("cbNatureza"), t::kSemNatureza};
    return std::nullopt;
}

// The lists arrive already formatted and are appended to the message unchanged; an empty list
// means no offending item.
QString ValidarPaginaProdutos(const QString& naoCadastrados, const QString& semGrade,
                              const QString& semCSOSN, const QString& cfopInvalido,
                              bool ignorarGrade) {
    if (!naoCadastrados.isEmpty())
        return t::kNaoCadastrados + naoCadastrados;
    if (!ignorarGrade && !semGrade.isEmpty())
        return t::kSemGrade + semGrade;
    if (!semCSOSN.isEmpty())
        return t::kSemCSOSN + semCSOSN;
    if (!cfopInvalido.isEmpty())
        return t::kCFOPInvalido + cfopInvalido;
    return {};
}

// If either date is invalid there is nothing to compare and the due date passes.
bool VencimentoValido(const QDate& vencimento, const QDate& emissao) {
    return !vencimento.isValid() || !emissao.isValid() || vencimento >= emissao;
}

// A code above 0 stands for a supplier already registered; PainelFornecedor draws the same line,
// so question and panel agree.
QString PerguntaFornecedor(int codigoFornecedor) {
    return codigoFornecedor > 0 ? t::kAtualizarFornecedor : t::kNovoFornecedor;
}

TPainel PainelFornecedor(int codigoFornecedor) {
    if (codigoFornecedor > 0)
        return {t::kPainelAtualizado, TCorPainel::Azul};
    return {t::kPainelNovo, TCorPainel::Verde};
}

TPainel PainelSituacao(const TSituacaoConsultada& s) {
    switch (s.Status) {
        case 100:
            return {QStringLiteral("AUTORIZADA"), TCorPainel::Azul};
        case 101:
            return {QStringLiteral("CANCELADA"), TCorPainel::Vermelho};
        case 110:
            return {QStringLiteral("DENEGADA"), TCorPainel::Vermelho};
        default:
            // The reason goes in last, so a percent marker inside it is not taken for a
            // placeholder.
            return {t::kConsultaOutra.arg(s.Status).arg(s.Motivo), TCorPainel::Vermelho};
    }
}

// Covers more codes than PainelSituacao names: 151 shows the generic text on the panel but counts
// as cancelled here.
QString SituacaoAnulada(int status) {
    switch (status) {
        case 101:
        case 151:
        case 155:
            return QStringLiteral("CANCELADA");
        case 110:
        case 301:
        case 302:
        case 303:
            return QStringLiteral("DENEGADA");
        default:
            return {};
    }
}

QString PerguntaImportacao(const std::optional<TSituacaoConsultada>& situacao, bool& padraoNao) {
    // Set before any return, so a value left by an earlier call does not survive.
    padraoNao = false;
    if (situacao) {
        const QString anulada = SituacaoAnulada(situacao->Status);
        if (!anulada.isEmpty()) {
            padraoNao = true;
            return t::kPerguntaImportarAnulada.arg(anulada)
                .arg(situacao->Status)
                .arg(situacao->Motivo);
        }
    }
    return t::kPerguntaImportar;
}

}  // namespace tools::nfeimport
