/*
 * Keeps the company row in a cached table between loading and saving, so that editing needs no
 * open connection. Abrir has to succeed first, as it loads row 0 or creates it with defaults; the
 * window's edits then go through DefinirValor and the two Alterar methods that carry side effects.
 * Salvar runs the rules over the cached values and hands over to Gravar, which applies the changes
 * and turns a rejected or unknown outcome into an exception. Gravar can also be called directly,
 * and then none of the rules of Salvar run.
 */
#include "framework/company/store/empresa_sessao.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"
#include "platform/db/connection.h"

#include <utility>

namespace framework {

namespace {

using platform::base::Currency;
using platform::db::DbError;

// The amount must stay a Currency inside the QVariant: the required-column check recognizes that
// type and counts even zero as filled.
QVariant Moeda(std::int64_t inteiro) {
    return QVariant::fromValue(Currency::FromInt(inteiro));
}

// The defaults of a new company row.
QList<std::pair<const char*, QVariant>> ValoresPadrao() {
    // As a Currency, this zero satisfies the required EMP_ALIQPIS, EMP_ALIQCOFINS and
    // EMP_PC_CREDITO_ICMS_SN from the start. Required columns without a default, such as
    // EMP_RAZAOSOCIAL, remain for the user to fill before Salvar accepts the row.
    const QVariant zero = Moeda(0);
    return {
        {"EMP_IDEMPRESA", 1},
        {"EMP_NFQUANTITEM", 10},
        {"EMP_CUSTOFIXO", Moeda(10)},
        {"EMP_ALIQPIS", zero},
        {"EMP_ALIQCOFINS", zero},
        {"EMP_NFSE_ALIQ_PIS", zero},
        {"EMP_NFSE_ALIQ_COFINS", zero},
        {"EMP_NFSE_CCLASSTRIB", QVariant()},
        {"EMP_NFSE_CST_PISCOFINS", QVariant()},
        {"EMP_ALIQSIMPLES", zero},
        {"EMP_UF", QStringLiteral("MG")},
        {"EMP_EMITENFELETRONICA", QStringLiteral("N")},
        {"EMP_VENDESEMESTOQUE", QStringLiteral("S")},
        {"EMP_TIPOFRETE", QStringLiteral("1")},
        {"EMP_BSICMSIPI", QStringLiteral("S")},
        {"EMP_BSICMSFRETE", QStringLiteral("S")},
        {"EMP_BSICMSDESPESAS", QStringLiteral("S")},
        {"EMP_BSICMSSEGURO", QStringLiteral("S")},
        {"EMP_NFTIPOCALCULO", 2},
        {"EMP_UTILIZAECF", QStringLiteral("N")},
        {"EMP_PRESTASERVICO", QStringLiteral("N")},
        {"EMP_REGIMETRIBUTARIO", QStringLiteral("S")},
        {"EMP_PC_CREDITO_ICMS_SN", zero},
        {"EMP_PRECIFICA_NFE", QStringLiteral("N")},
        {"EMP_IND_NAT_PJ", QStringLiteral("00")},
        {"EMP_IND_ATIV", QStringLiteral("2")},
        {"EMP_CONFIRMASUPERVISOR", QStringLiteral("S")},
        {"EMP_PERMPRODDESCREPETIDA", QStringLiteral("S")},
        {"EMP_MARGEM_PADRAO", Moeda(15)},
        {"GS1_TARAEMB", 0.0},
        {"GS1_TARACAIXA", 0.0},
        {"GS1_QUANT_UNID_EMB", 1},
        {"GS1_QT_DIAS_VALIDADE", 15},
        {"GS1_SEQ_PROCESSADOR", 0},
        {"EMP_COMERCIALIZA_ARMAS_FOGO", QStringLiteral("N")},
        {"EMP_ABATE_PIS_COFINS_BASEICMS", QStringLiteral("S")},
        {"EMP_SPEDPC_TIPOESCRITURACAO", QStringLiteral("0")},
        {"EMP_SPEDPC_SITUACAOESPECIAL", QStringLiteral("0")},
        {"EMP_NFSERIE", QStringLiteral("0")},
        {"EMP_NFE_UTILIZAREFERENCIA", QStringLiteral("N")},
        {"EMP_NFE_ULTEMITIDA", 0},
        {"EMP_CTEULTNUMERO", 0},
        {"EMP_CTESERIE", 0},
        {"EMP_MDFE_SERIE", 0},
        {"EMP_MDFE_ULTEMITIDO", 0},
        {"EMP_NFE_MARGEM_SUPERIOR", zero},
        {"EMP_NFE_MARGEM_INFERIOR", zero},
        {"EMP_NFE_MARGEM_ESQUERDA", zero},
        {"EMP_NFE_MARGEM_DIREITA", zero},
        {"EMP_CTE_MARGEM_SUPERIOR", zero},
        {"EMP_CTE_MARGEM_INFERIOR", zero},
        {"EMP_CTE_MARGEM_ESQUERDA", zero},
        {"EMP_CTE_MARGEM_DIREITA", zero},
        {"EMP_MDFE_MARGEM_SUPERIOR", zero},
        {"EMP_MDFE_MARGEM_INFERIOR", zero},
        {"EMP_MDFE_MARGEM_ESQUERDA", zero},
        {"EMP_MDFE_MARGEM_DIREITA", zero},
        {"EMP_CALCULAR_ICMS_DESONERADO", QStringLiteral("N")},
        {"EMP_INDDEDUZDESON", QStringLiteral("N")},
    };
}

}  // namespace

TEmpresaSessaoCadastroFireDAC::TEmpresaSessaoCadastroFireDAC()
    : FConexao(CriarConexaoTransacional()),
      FDados(QStringLiteral("TBEMPRESA"), {QStringLiteral("EMP_IDEMPRESA")}) {
    // Together these two settings decide what counts as a conflict. If one session changes
    // EMP_FONE and another EMP_BAIRRO, both saves pass; if both change EMP_FONE, the later one is
    // rejected.
    FDados.SetWhereMode(platform::db::WhereMode::ChangedColumns);
    FDados.SetWriteChangedOnly(true);
}

// Defined here because destroying the unique_ptr needs the full Connection type, which the header
// only forward-declares.
TEmpresaSessaoCadastroFireDAC::~TEmpresaSessaoCadastroFireDAC() = default;

void TEmpresaSessaoCadastroFireDAC::Abrir(bool NovaEmpresa) {
    try {
        FDados.Load(*FConexao, QStringLiteral("select * from TBEMPRESA where EMP_IDEMPRESA = 1"));
    } catch (...) {
        // The connection is closed on failure as well, and the original exception goes on to the
        // caller.
        FConexao->Close();
        throw;
    }
    // No link is held while the user edits.
    FConexao->Close();
    // Reset before the checks below, so a refused opening does not keep the insertion state of an
    // earlier one.
    FInclusao = false;
    if (NovaEmpresa) {
        if (FDados.RowCount() > 0) {
            throw DbError(QStringLiteral("Já existe uma empresa cadastrada. Reabra a ficha."));
        }
        // The table is empty at this point, so the new row is row 0, the one that the other
        // methods read and write.
        const int linha = FDados.AppendRow();
        for (const auto& [coluna, valor] : ValoresPadrao()) {
            FDados.SetValue(linha, QString::fromLatin1(coluna), valor);
        }
        FInclusao = true;
    } else if (FDados.RowCount() == 0) {
        throw DbError(QStringLiteral("Empresa não encontrada."));
    }
}

// Without a row it returns a null QVariant, which the required-column check reports as missing.
QVariant TEmpresaSessaoCadastroFireDAC::Valor(const QString& coluna) const {
    return FDados.RowCount() > 0 ? FDados.Value(0, coluna) : QVariant();
}

void TEmpresaSessaoCadastroFireDAC::DefinirValor(const QString& coluna, const QVariant& valor) {
    if (FDados.RowCount() == 0) {
        throw DbError(QStringLiteral("Empresa não encontrada."));
    }
    FDados.SetValue(0, coluna, valor);
}

// EMP_CIDADE is a required column, so after a change of state Salvar refuses the row until a city
// is chosen again. The city is cleared even if the same state is passed.
void TEmpresaSessaoCadastroFireDAC::AlterarUF(const QString& uf) {
    DefinirValor(QStringLiteral("EMP_UF"), uf);
    DefinirValor(QStringLiteral("EMP_CIDADE"), QVariant());
}

void TEmpresaSessaoCadastroFireDAC::AlterarRegimeTributario(const QString& regime) {
    DefinirValor(QStringLiteral("EMP_REGIMETRIBUTARIO"), regime);
    // Writes a zero amount and not null: the column is required, and a null would make Salvar
    // report it as missing. Returning to "S" does not restore the earlier credit.
    if (!CreditoICMSSimplesHabilitado(regime)) {
        DefinirValor(QStringLiteral("EMP_PC_CREDITO_ICMS_SN"), QVariant::fromValue(Currency()));
    }
}

bool TEmpresaSessaoCadastroFireDAC::Alterado() const {
    return FDados.HasChanges();
}

void TEmpresaSessaoCadastroFireDAC::Gravar(bool& ConfirmacaoIndeterminada) {
    if (FDados.RowCount() > 0) {
        const QVariant cnae = FDados.Value(0, QStringLiteral("EMP_CNAE"));
        // A CNAE of 0 means none was given and is stored as null. This runs before HasChanges so
        // that the replacement is part of what gets saved.
        if (!cnae.isNull() && cnae.toLongLong() == 0) {
            FDados.SetValue(0, QStringLiteral("EMP_CNAE"), QVariant());
        }
    }
    // With nothing pending it returns as a success, without a transaction and without touching
    // ConfirmacaoIndeterminada.
    if (!FDados.HasChanges()) {
        return;
    }
    FErro.clear();
    platform::db::EditSession sessao(*FConexao);
    sessao.Add(FDados);
    // Runs the overridable hook inside the save, after the writes and before the commit.
    sessao.SetBeforeCommit([this] { AntesDaConfirmacao(); });
    const platform::db::WriteOutcome resultado = sessao.Apply(FErro);
    // Closed before the outcome is examined, so each branch below leaves the session without an
    // open link.
    FConexao->Close();
    switch (resultado) {
        case platform::db::WriteOutcome::Confirmed:
            FInclusao = false;
            return;
        case platform::db::WriteOutcome::Indeterminate:
            // Set before the throw so that the caller still receives it. Neither Gravar nor Salvar
            // clears it, so Salvar keeps refusing until the caller resets it.
            ConfirmacaoIndeterminada = true;
            throw DbError(
                QStringLiteral("A gravação ficou indeterminada. Confira a empresa antes de "
                               "repetir."));
        // Leaves the switch for the throw below. FInclusao is not changed, so a new company that
        // was rejected still counts as an insertion.
        case platform::db::WriteOutcome::Rejected:
            break;
    }
    throw DbError(QStringLiteral("Não foi possível gravar a empresa. ") + FErro);
}

void TEmpresaSessaoCadastroFireDAC::Salvar(bool& ConfirmacaoIndeterminada,
                                           const TValidadorDocumento& documentoValido,
                                           const TValidadorInscricao& inscricaoValida,
                                           const TValidadorCEP& validarCEP) {
    // Checked before anything else: after an unknown outcome the row may already be stored, and a
    // blind repetition could collide with it.
    if (ConfirmacaoIndeterminada) {
        throw DbError(QStringLiteral("Confira o cadastro da empresa antes de repetir a gravação."));
    }
    const QString pendencias =
        PendenciasCadastroEmpresa([this](const QString& coluna) { return Valor(coluna); });
    if (!pendencias.isEmpty()) {
        // A plain DbError, since several columns may be missing at once and there is no single
        // field to focus.
        throw DbError(pendencias);
    }
    // Trimming matters for the document: its length decides between CPF and CNPJ, and padding
    // blanks would turn 11 digits into a longer text.
    const auto texto = [this](const char* coluna) {
        return Valor(QString::fromLatin1(coluna)).toString().trimmed();
    };
    const TErroCadastroEmpresa erro =
        ValidarCadastroEmpresa(texto("EMP_CNPJCPF"), texto("EMP_INSCESTRG"), texto("EMP_CEP"),
                               documentoValido, inscricaoValida, validarCEP, true, texto("EMP_UF"));
    if (erro.Campo != TCampoInvalidoEmpresa::ciNenhum) {
        // EValidacaoEmpresa derives from DbError, so a caller that wants Campo must catch it
        // before the base type.
        throw EValidacaoEmpresa(erro.Mensagem, erro.Campo);
    }
    Gravar(ConfirmacaoIndeterminada);
}

}  // namespace framework
