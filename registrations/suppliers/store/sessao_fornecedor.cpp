/*
 * Holds one supplier and its phones in cached tables from opening to saving, and adds the supplier
 * rules to the shared master-detail session. Abrir fills the cache and takes a snapshot of the
 * phones, the setters change only the cache, and Gravar hands the base class the steps that
 * validate, check and accept the save. An import goes through the same cache: it is started, each
 * line is located and passed to Importar, and the whole is confirmed or reverted. FCodigoExcluido,
 * when not 0, turns a save into a deletion.
 */
#include "registrations/suppliers/store/sessao_fornecedor.h"

#include "framework/common/core/campos_obrigatorios.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/validadores_cadastro.h"
#include "registrations/customers/core/ficha_cliente.h"

namespace registrations {

using framework::TCampoObrigatorio;
using platform::db::DbError;
using platform::db::Query;
using namespace mensagens_fornecedor;

namespace {

const QString kTabelaMestre = QStringLiteral("TBFORNECEDOR");

// The values are matched by position, so their order matters. The phone query has to bring the
// extension and the contact too, because the snapshot and the check before a deletion compare
// them.
TSessaoMestreDetalhe::TTabelas TabelasFornecedor() {
    return {kTabelaMestre,
            QStringLiteral("FOR_IDFORNECEDOR"),
            QStringLiteral("TBFORFONE"),
            {QStringLiteral("FORF_IDFORNECEDOR"), QStringLiteral("FORF_FONE"),
             QStringLiteral("FORF_TIPO")},
            QStringLiteral("select FORF_IDFORNECEDOR, FORF_FONE, FORF_TIPO, FORF_RAMAL, "
                           "FORF_CONTATO from TBFORFONE where FORF_IDFORNECEDOR = :CODIGO order "
                           "by FORF_FONE, FORF_TIPO"),
            QStringLiteral("FORF_IDFORNECEDOR"),
            QStringLiteral("GEN_TBFORNECEDOR_ID")};
}

bool Iguais(const QVariant& lido, const QVariant& gravado) {
    return platform::db::SameStoredValue(lido, gravado);
}

}  // namespace

TFornecedorSessaoFireDAC::TFornecedorSessaoFireDAC(const QString& DefinicaoConexao)
    : TSessaoCadastroEndereco(DefinicaoConexao, TabelasFornecedor()) {}

void TFornecedorSessaoFireDAC::CarregarCatalogos(platform::db::MemoryTable& UF,
                                                 platform::db::MemoryTable& TiposTelefone,
                                                 platform::db::MemoryTable& Naturezas) {
    // Each entry pairs a query with the table it fills. Only the states are ordered; the other two
    // lists come as the database returns them.
    LerCatalogos({{QStringLiteral("select * from TBUF order by UF_IDUF"), &UF, {}},
                  {QStringLiteral("select * from TBTIPOFONE"), &TiposTelefone, {}},
                  {QStringLiteral("select * from TBNATLANCAMENTO"), &Naturezas, {}}});
}

void TFornecedorSessaoFireDAC::Abrir(int Codigo) {
    // A new supplier starts in the company's state ("MG" before a company is registered).
    QString uf = QStringLiteral("MG");
    // The callback fills uf by reference and the new row is written only after AbrirRegistro
    // returns, so the lookup must have finished by then.
    AbrirRegistro(Codigo, [this, Codigo, &uf] {
        if (Codigo == 0) {
            const QString empresa =
                FConexao
                    ->ExecScalar(QStringLiteral(
                        "select first 1 EMP_UF from TBEMPRESA order by EMP_IDEMPRESA"))
                    .toString()
                    .trimmed();
            // Without a company, or with one whose state is blank, the text is empty and "MG"
            // stays.
            if (!empresa.isEmpty())
                uf = empresa;
        }
    });
    if (Codigo == 0) {
        // Linha, Novo and Importar all work on row 0, so the new row has to be the only one in the
        // master.
        const int r = FMestre.AppendRow();
        // The two amounts start as a Currency of zero and not as null. FOR_TIPOFRETE is the text
        // "1", while the instalment count, the interval and the posting nature are numbers.
        const std::pair<const char*, QVariant> padroes[] = {
            {"FOR_TPPESSOA", "F"},
            {"FOR_MEEPP", "N"},
            {"FOR_ENDUF", uf},
            {"FOR_TIPOFRETE", "1"},
            {"FOR_BSICMSIPI", "N"},
            {"FOR_BSICMSFRETE", "N"},
            {"FOR_BSICMSDESPESAS", "N"},
            {"FOR_BSICMSSEGURO", "N"},
            {"FOR_PAG_QTPARCELAS", 1},
            {"FOR_PAG_INTERVALO", 30},
            {"FOR_PAG_PRIMEIRAAVISTA", "N"},
            {"FOR_PAG_DIFERENCA1PARCELA", "N"},
            {"FOR_PAG_TPJURO", "P"},
            {"FOR_PAG_TPTAXAJURO", "D"},
            {"FOR_PAG_VLJURO", QVariant::fromValue(platform::base::Currency())},
            {"FOR_PAG_TPDESCONTO", "P"},
            {"FOR_PAG_VLDESCONTO", QVariant::fromValue(platform::base::Currency())},
            {"FOR_PAG_IDNATLANCAMENTO", 1},
        };
        for (const auto& [coluna, valor] : padroes)
            FMestre.SetValue(r, QString::fromLatin1(coluna), valor);
    }
    // Taken for new and stored suppliers alike, so that phones remembered from a supplier opened
    // earlier do not linger.
    TirarFoto();
}

// Remembers the phones as they stand in the cache, for VerificarExclusao to compare with the
// database. It must run when cache and database agree, which is after opening and after an
// accepted save.
void TFornecedorSessaoFireDAC::TirarFoto() {
    FTelefonesOriginais.clear();
    for (int r = 0; r < FDetalhe.RowCount(); ++r)
        FTelefonesOriginais.append(
            {FDetalhe.Value(r, "FORF_FONE").toString(), FDetalhe.Value(r, "FORF_TIPO").toString(),
             FDetalhe.Value(r, "FORF_RAMAL"), FDetalhe.Value(r, "FORF_CONTATO")});
}

// Gives the index of the single master row, or raises when the master is empty, as it is after
// opening a code that does not exist. Some callers want only the error and drop the index.
int TFornecedorSessaoFireDAC::Linha() const {
    if (FMestre.RowCount() == 0)
        throw DbError(QStringLiteral("O fornecedor não está aberto."));
    return 0;
}

void TFornecedorSessaoFireDAC::DefinirValor(const QString& Coluna, const QVariant& Valor) {
    FMestre.SetValue(Linha(), Coluna, Valor);
}

// Accepts a blank number or type into the cache; ValidarTelefones refuses it when the supplier is
// saved. The index returned is that of the new row in FDetalhe.
int TFornecedorSessaoFireDAC::AdicionarTelefone(const QString& Numero, const QString& Tipo,
                                                const QVariant& Ramal, const QVariant& Contato) {
    // Called only for its error: a phone needs an open supplier to belong to.
    Linha();
    const int r = NovaLinhaDetalhe();
    FDetalhe.SetValue(r, "FORF_FONE", TextoOuNulo(Numero));
    FDetalhe.SetValue(r, "FORF_TIPO", TextoOuNulo(Tipo));
    FDetalhe.SetValue(r, "FORF_RAMAL", Ramal);
    FDetalhe.SetValue(r, "FORF_CONTATO", Contato);
    return r;
}

// Deleted rows drop out of RowCount, so a caller that deletes in a loop should go from the last
// row to the first, as Importar does.
void TFornecedorSessaoFireDAC::ExcluirTelefone(int Linha) {
    FDetalhe.DeleteRow(Linha);
}

// Raised as a database error, in this order: the legal name; for a supplier abroad nothing
// else; the document; a CNPJ's state registration; the postal code of the state.
void TFornecedorSessaoFireDAC::ValidarFornecedor() const {
    // An empty text means that nothing is missing. Blanks do not count as a name: "   " is refused
    // like an empty one.
    const QString falta = framework::MensagemCamposObrigatorios({TCampoObrigatorio::Criar(
        QStringLiteral("Razão social"), !Texto("FOR_RAZAOSOCIAL").isEmpty())});
    if (!falta.isEmpty())
        throw DbError(falta);
    const QString uf = Texto("FOR_ENDUF");
    if (uf == kUFExterior)
        return;
    // A CNPJ's state registration is checked.
    ValidarDocumentos(
        QStringLiteral("FOR_CNPJCPF"),
        [](const QString& Documento) { return Documento.size() > 11; },
        QStringLiteral("FOR_INSCESTRG"), QStringLiteral("FOR_ENDCEP"), uf);
}

// Both fields are tested in one call, so a phone lacking both is reported in a single message.
// Phones that were not changed are left out of the check.
void TFornecedorSessaoFireDAC::ValidarTelefones() const {
    ValidarDetalhesAlterados([this](int r) {
        return framework::MensagemCamposObrigatorios(
            {TCampoObrigatorio::Criar(
                 QStringLiteral("Telefone"),
                 !FDetalhe.Value(r, "FORF_FONE").toString().trimmed().isEmpty()),
             TCampoObrigatorio::Criar(
                 QStringLiteral("Tipo de telefone"),
                 !FDetalhe.Value(r, "FORF_TIPO").toString().trimmed().isEmpty())});
    });
}

void TFornecedorSessaoFireDAC::EncerrarEdicao() {
    // A supplier marked for deletion need not be valid, and an empty session has nothing to check.
    if (FCodigoExcluido != 0 || FMestre.RowCount() == 0)
        return;
    // The supplier's own data is validated only when it changed, so phones can be edited on a
    // stored supplier that would not pass today's rules.
    if (MestreAlterado()) {
        ValidarFornecedor();
        // The column holds the document without its mask (digits, and the letters of the
        // alphanumeric CNPJ), the form every lookup compares with.
        if (Texto("FOR_ENDUF") != kUFExterior)
            NormalizarDocumentoECEP(QStringLiteral("FOR_CNPJCPF"), QStringLiteral("FOR_ENDCEP"));
    }
    ValidarTelefones();
}

void TFornecedorSessaoFireDAC::Excluir() {
    // Called for its error when no supplier is open. The rows are removed only when Gravar runs.
    Linha();
    MarcarExclusao();
}

// Refuses a document that another supplier already has. The answer still holds at the commit
// because Gravar reserves TBFORNECEDOR whenever a supplier that is not abroad has a document.
void TFornecedorSessaoFireDAC::VerificarDocumentoDuplicado() {
    if (Texto("FOR_ENDUF") == kUFExterior)
        return;
    const QString documento = NormalizarDocumentoFornecedor(Valor("FOR_CNPJCPF").toString());
    if (documento.isEmpty())
        return;
    // Both sides are compared without the mask, so "11.222.333/0001-81" meets a stored
    // 11222333000181. The supplier's own code is left out, or saving it again would collide with
    // itself. There is no filter on the state, so a document held by a supplier abroad counts as
    // taken.
    Query q(*FConexao);
    q.Open(QStringLiteral("select FOR_RAZAOSOCIAL from TBFORNECEDOR where FOR_IDFORNECEDOR <> "
                          ":CODIGO and %1 = :DOCUMENTO")
               .arg(ExpressaoDocumentoFornecedor(QStringLiteral("FOR_CNPJCPF"))),
           {FCodigo, documento});
    if (!q.Eof()) {
        // The name is copied before Close, while the query still stands on the row.
        const QString nome = q.Fields(0).AsString();
        q.Close();
        throw DbError(kDocumentoCadastrado + nome + QLatin1Char('.'));
    }
    q.Close();
}

// Before a deletion: the supplier and its phones read again with lock must be as they were
// when the supplier was opened.
void TFornecedorSessaoFireDAC::VerificarExclusao() {
    // Tested before the phones, so that a supplier already gone is reported as such and not as a
    // change of phones.
    if (!MestreExisteComTrava(FCodigoExcluido))
        throw DbError(kJaExcluido);
    const auto lidos =
        DetalhesComTrava(FCodigoExcluido, {"FORF_FONE", "FORF_TIPO", "FORF_RAMAL", "FORF_CONTATO"});
    // The count catches a phone added elsewhere: with 1111/R remembered and 1111/R and 2222/C
    // read, the sizes are 1 and 2 and the deletion is refused, although the remembered phone is
    // still found.
    bool iguais = lidos.size() == FTelefonesOriginais.size();
    for (const TTelefoneFornecedorOriginal& o : FTelefonesOriginais) {
        if (!iguais)
            break;
        // Phones are paired by number and type, not by position, and then compared by extension
        // and contact. The pointer stays valid because lidos is constant and outlives the loop.
        const QVector<QVariant>* achado = nullptr;
        for (const auto& l : lidos) {
            if (l[0].toString() == o.Numero && l[1].toString() == o.Tipo) {
                achado = &l;
                break;
            }
        }
        iguais = achado && Iguais((*achado)[2], o.Ramal) && Iguais((*achado)[3], o.Contato);
    }
    if (!iguais)
        throw DbError(kTelefonesMudaram);
}

void TFornecedorSessaoFireDAC::Aplicar() {
    AplicarMestreDetalhe([](const DbError&) { return kNaoAplicou; });
}

// Only describes the steps; GravarComResultado in the base class runs them. Preparar validates
// first and then names the tables to reserve, so that the document is already normalised when it
// is tested.
TResultadoGravacaoFornecedor TFornecedorSessaoFireDAC::Gravar() {
    const bool excluindo = FCodigoExcluido != 0;
    TEtapasRegistro etapas;
    etapas.Preparar = [this, excluindo] {
        EncerrarEdicao();
        QStringList reservadas;
        // While the table is reserved, another save that needs it fails at once, so it is asked
        // for only when the duplicate check will query it: not for a deletion, a supplier abroad
        // or a blank document.
        if (!excluindo && FMestre.RowCount() > 0 && Texto("FOR_ENDUF") != kUFExterior &&
            !Texto("FOR_CNPJCPF").isEmpty())
            reservadas << kTabelaMestre;
        return reservadas;
    };
    etapas.Verificar = [this](bool Excluindo) {
        if (Excluindo)
            VerificarExclusao();
        else
            VerificarDocumentoDuplicado();
    };
    // Without a new snapshot, deleting the supplier after saving its phones in this same session
    // would end in kTelefonesMudaram.
    etapas.Aceitar = [this] { TirarFoto(); };
    etapas.Registro = [this](bool) { return Texto("FOR_RAZAOSOCIAL"); };
    return GravarComResultado<TResultadoGravacaoFornecedor>(etapas);
}

void TFornecedorSessaoFireDAC::IniciarImportacao() {
    IniciarImportacaoReservando({kTabelaMestre});
}

int TFornecedorSessaoFireDAC::LocalizarDocumentoImportado(const QString& Documento,
                                                          int& Quantidade) {
    return LocalizarDocumento(QStringLiteral("FOR_CNPJCPF"), Documento, Quantidade);
}

void TFornecedorSessaoFireDAC::Importar(int Codigo, const TDadosImportacaoFornecedor& Dados) {
    // Code 0 starts from the defaults of a new supplier, which the imported values then overwrite.
    Abrir(Codigo);
    if (Codigo != 0 && FMestre.RowCount() == 0)
        throw DbError(QStringLiteral("O fornecedor %1 não foi encontrado.").arg(Codigo));
    // Each of these fields is written even when the line leaves it blank, so updating a supplier
    // drops what that field held before.
    const std::pair<const char*, QString> campos[] = {
        {"FOR_TPPESSOA", Dados.TipoPessoa},
        {"FOR_RAZAOSOCIAL", Dados.RazaoSocial},
        {"FOR_NOMEFANTASIA", Dados.NomeFantasia},
        {"FOR_CNPJCPF", NormalizarDocumentoFornecedor(Dados.Documento)},
        {"FOR_INSCESTRG", Dados.Inscricao},
        {"FOR_CONTATO", Dados.Contato},
        {"FOR_EMAIL", Dados.Email},
        {"FOR_ENDCEP", Dados.CEP},
        {"FOR_ENDERECO", Dados.Logradouro},
        {"FOR_ENDNUMERO", Dados.Numero},
        {"FOR_ENDCOMPLEMENTO", Dados.Complemento},
        {"FOR_ENDBAIRRO", Dados.Bairro},
        {"FOR_ENDCIDADE", Dados.Cidade},
        {"FOR_ENDUF", Dados.UF},
    };
    for (const auto& [coluna, valor] : campos)
        FMestre.SetValue(0, QString::fromLatin1(coluna), TextoOuNulo(valor));
    // The payment term is the exception: when the line brings none, the stored one stays.
    if (Dados.InformouPrazo)
        FMestre.SetValue(0, "FOR_PRAZOPAGAMENTO", Dados.PrazoPagamento);
    FMestre.SetValue(0, "FOR_OBSERVACOES", TextoOuNulo(Dados.Observacoes));

    // The imported phone replaces the phones of type "R"; the other types stay.
    const QString telefone = Dados.Telefone.trimmed();
    bool achou = false;
    // Goes backwards because DeleteRow takes rows out of the count. With 1111/R and 1112/R stored
    // and 1111 imported, 1112 is deleted and 1111 keeps its row but loses its extension and
    // contact. A blank imported phone deletes both.
    for (int r = FDetalhe.RowCount() - 1; r >= 0; --r) {
        if (FDetalhe.Value(r, "FORF_TIPO").toString() != QLatin1String("R"))
            continue;
        if (!telefone.isEmpty() && FDetalhe.Value(r, "FORF_FONE").toString() == telefone) {
            FDetalhe.SetValue(r, "FORF_RAMAL", QVariant());
            FDetalhe.SetValue(r, "FORF_CONTATO", QVariant());
            achou = true;
        } else {
            FDetalhe.DeleteRow(r);
        }
    }
    // Added only when no row was kept, or the same number and type would appear twice.
    if (!telefone.isEmpty() && !achou)
        AdicionarTelefone(telefone, QStringLiteral("R"));

    EscreverImportado();
}

// Only the stored text "S" gives true; a null flag, another letter or an unknown code gives false
// without an error.
bool FornecedorBaseICMSComIPI(int Codigo, const QString& DefinicaoConexao) {
    auto conexao = framework::CriarConexaoFireDAC(DefinicaoConexao);
    Query q(*conexao);
    q.Open(QStringLiteral("select FOR_BSICMSIPI from TBFORNECEDOR where FOR_IDFORNECEDOR = "
                          ":CODIGO"),
           {Codigo});
    const bool soma = !q.Eof() && q.Fields(0).AsString().trimmed() == QLatin1String("S");
    q.Close();
    return soma;
}

}  // namespace registrations
