/*
 * Edits the documents linked to one manifest inside a transaction that begins with the object, and
 * separately loads the keys that can be picked. The constructor checks the manifest before reading
 * the list; each later change runs on the same connection, passes ConferirAberta first and rereads
 * FLista, so the list shows rows not yet committed. Confirmar ends the transaction, and further
 * changes are then refused. CarregarChavesDisponiveisMDFe shares none of this state and works on a
 * connection of its own.
 */
#include "transport/mdfe/manifesto/store/sessao_documentos_mdfe.h"

#include "dfe/webservice/core/dist_dfe.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "transport/mdfe/manifesto/core/regras_telas_mdfe.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/mdfe/manifesto/store/operacoes_mdfe_firedac.h"

namespace transport {

using platform::base::ERecusa;
using platform::db::DbError;
namespace msg = mensagens_documentos_mdfe;

TSessaoDocumentosMDFe::TSessaoDocumentosMDFe(int Numero, int Serie, TTipoDocumentoMDFe Tipo,
                                             const QString& Definicao)
    : FNumero(Numero), FSerie(Serie), FTipo(Tipo), FTabela(TabelaDocumentoMDFe(Tipo)) {
    // Created before the try, so the handler below can rely on FConexao being set.
    FConexao = framework::CriarConexaoTransacional(Definicao);
    try {
        FConexao->StartTransaction();
        // Must follow StartTransaction: a row lock lasts only as long as the transaction that took
        // it.
        ConferirMDFeEmAberto(*FConexao, FNumero, FSerie);
        ReabrirLista();
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the rollback has to happen
        // here.
        try {
            if (FConexao->InTransaction())
                FConexao->Rollback();
            FConexao->Close();
        } catch (...) {
            // The opening's own failure is what is reported.
        }
        throw;
    }
}

TSessaoDocumentosMDFe::~TSessaoDocumentosMDFe() {
    // An exception leaving a destructor would terminate the program.
    try {
        if (FConexao->InTransaction())
            FConexao->Rollback();
        FConexao->Close();
    } catch (...) {
        // Nothing confirmed is left behind: the server drops the transaction with the link.
    }
}

bool TSessaoDocumentosMDFe::Aberta() const {
    // Asks the connection instead of keeping a flag, so ending the transaction ends the session.
    return FConexao && FConexao->InTransaction();
}

void TSessaoDocumentosMDFe::ReabrirLista() {
    platform::db::Query consulta(*FConexao);
    // The left join keeps a document whose city code is not in TBCIDADE, with a null lookCidade.
    // The table name goes in through %1 because SQL cannot bind identifiers.
    consulta.Open(QStringLiteral("select D.ID_CHAVE, D.ID_CIDADES_UF, D.ID_CIDADES_IBGE, "
                                 "C.CID_DESCRICAO as lookCidade from %1 D left join TBCIDADE C "
                                 "on C.CID_CODIBGE = D.ID_CIDADES_IBGE where D.ID_MDFE = :NUMERO "
                                 "and D.ID_SERIE = :SERIE order by D.ID_CHAVE")
                      .arg(FTabela),
                  {FNumero, FSerie});
    FLista.CopyFrom(consulta);
    FLista.Open();
    consulta.Close();
}

void TSessaoDocumentosMDFe::ConferirAberta() const {
    // Outside its transaction a statement would commit on its own, without the manifest's lock.
    if (!Aberta())
        throw ERecusa(msg::kSessaoEncerrada);
}

void TSessaoDocumentosMDFe::Incluir(const QString& Chave, const QString& UF, int Municipio) {
    ConferirAberta();
    // A UF made only of spaces counts as missing.
    if (!dfe::ChaveAcessoBemFormada(Chave) || UF.trimmed().isEmpty() || Municipio < 1)
        throw ERecusa(msg::kInformeMunicipioChave);
    // A key of another model or with a wrong check digit would only be refused by the
    // authority when the manifest is sent.
    if (const QString recusa =
            ConferirChaveDocumentoMDFe(Chave, FTipo == TTipoDocumentoMDFe::mdNFe);
        !recusa.isEmpty())
        throw ERecusa(recusa);
    // If the insert throws, the reread is skipped and FLista keeps its previous rows.
    FConexao->ExecSQL(QStringLiteral("insert into %1 (ID_MDFE, ID_SERIE, ID_CHAVE, "
                                     "ID_IND_REENTREGA, ID_CIDADES_UF, ID_CIDADES_IBGE) values "
                                     "(:NUMERO, :SERIE, :CHAVE, 'N', :UF, :MUNICIPIO)")
                          .arg(FTabela),
                      {FNumero, FSerie, Chave, UF, Municipio});
    ReabrirLista();
}

void TSessaoDocumentosMDFe::Excluir(const QString& Chave) {
    ConferirAberta();
    // A key that is not linked matches no row, so nothing is deleted.
    FConexao->ExecSQL(QStringLiteral("delete from %1 where ID_MDFE = :NUMERO and ID_SERIE = "
                                     ":SERIE and ID_CHAVE = :CHAVE")
                          .arg(FTabela),
                      {FNumero, FSerie, Chave});
    ReabrirLista();
}

void TSessaoDocumentosMDFe::Confirmar() {
    ConferirAberta();
    platform::db::CommitOrThrowIndeterminate(
        *FConexao, [](const std::exception&) { return DbError(msg::kGravacaoNaoConfirmada); });
}

void CarregarChavesDisponiveisMDFe(platform::db::MemoryTable& Tabela, TTipoDocumentoMDFe Tipo,
                                   const QString& Definicao) {
    // The union drops duplicates: a key present in both TBNFSAIDA and TBNFENTRADA is listed once.
    // Null keys fail the length test, and only outgoing notes are filtered by status.
    const QString sql =
        Tipo == TTipoDocumentoMDFe::mdCTe
            ? QStringLiteral(
                  "select cast(AUT_CHAVE as varchar(44)) as CHAVE from TB_CTE where "
                  "ID_STATUS = 'E' and char_length(trim(AUT_CHAVE)) = 44 order by 1")
            : QStringLiteral(
                  "select CHAVE from (select cast(NFS_NFE_CHAVE as varchar(44)) as "
                  "CHAVE from TBNFSAIDA where NFS_SITUACAO = 'E' and "
                  "char_length(trim(NFS_NFE_CHAVE)) = 44 "
                  "union select cast(NFE_CHAVE as varchar(44)) from TBNFENTRADA "
                  "where char_length(trim(NFE_CHAVE)) = 44) order by 1");
    // Declared before the query so that it is destroyed after it.
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(Definicao);
    platform::db::Query consulta(*conexao);
    consulta.Open(sql);
    Tabela.CopyFrom(consulta);
    Tabela.Open();
    consulta.Close();
}

}  // namespace transport
