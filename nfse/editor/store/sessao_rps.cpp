/*
 * Keeps one RPS in memory as a header row and seven child lists, lets an editor change them, and
 * writes them back in one transaction. Abrir loads the rows and sets copies aside; the calculation
 * methods turn the edited rows into plain structures and put totals and RTC values back in the
 * header. GravarRascunho compares the copies with the locked stored rows, applies the edits,
 * renews the taker snapshot, reads the result back and then commits. One index from 0 to 6 ties a
 * list's definition, rows, copy and next number together. Abrir has to run before any edit or
 * save, and again after a save whose outcome is unknown.
 */
#include "nfse/editor/store/sessao_rps.h"

#include "framework/startup/store/dtm_conn.h"
#include "nfse/rps/core/calculo_nfse.h"
#include "nfse/rps/core/destinatario_rtc.h"
#include "nfse/rps/core/documentos_ajuste.h"
#include "nfse/rps/core/operacao_imobiliaria.h"
#include "nfse/rps/core/tributacao_federal.h"
#include "nfse/rps/store/leitura_grupos_rps.h"
#include "nfse/rps/store/leitura_rps.h"
#include "nfse/rps/store/linha_rps_banco.h"
#include "nfse/rps/store/rtc_rps.h"
#include "platform/base/recusa.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "tax/rtc/core/calculo_rtc.h"

#include <QDateTime>
#include <QHash>
#include <cmath>

namespace nfse {

namespace msg = mensagens_sessao_rps;
using platform::base::ERecusa;
using platform::base::TDateTime;
using platform::db::CachedTable;
using platform::db::Connection;
using platform::db::DbError;
using platform::db::MemoryTable;

namespace {

// Every TB_RPS column the session edits or reads: not the send and cancellation markers,
// the XML and protocols, nor the taker snapshot (written by the save itself).
const QString kColunasMestre = QStringLiteral(
    "ID_RPS, ID_NFSE, ID_CLIENTE, USUARIO_CADASTRO, DTHR_CADASTRO, DTHR_EMISSAO, "
    "DTHR_COMPETENCIA, DTHR_CANCELAMENTO, OBSERVACOES, "
    "NFSE_COD_TRIB_NACIONAL, NFSE_COD_TRIB_MUNICIPIO, NFSE_COD_NBS, COD_TRIB_MUNICIPIO, "
    "COD_LISTA_SERVICO, NFSE_CCLASSTRIB, DEST_CNPJCPF, DEST_NOME, DEST_ENDERECO, DEST_NUMERO, "
    "DEST_COMPLEMENTO, DEST_BAIRRO, DEST_CEP, DEST_CIDADE, DEST_UF, DEST_TELEFONE, "
    "DEST_EMAIL, DEST_COD_MUNICIPIO, NFSE_IND_DEST, NFSE_TOM_EXT_PAIS, NFSE_TOM_EXT_NIF, "
    "NFSE_TOM_EXT_NOME, NFSE_TOM_EXT_POSTAL, NFSE_TOM_EXT_CIDADE, NFSE_TOM_EXT_REGIAO, "
    "NFSE_TOM_EXT_LOGRADOURO, NFSE_TOM_EXT_NUMERO, NFSE_TOM_EXT_COMPLEMENTO, "
    "NFSE_TOM_EXT_BAIRRO, NFSE_COMEX_EXPORTACAO, NFSE_COMEX_MODO, NFSE_COMEX_VINCULO, "
    "NFSE_COMEX_MOEDA, NFSE_COMEX_FATURA, NFSE_COMEX_FOMENTO_P, NFSE_COMEX_FOMENTO_T, "
    "NFSE_COMEX_MOV_TEMP, NFSE_COMEX_DUIMP, NFSE_COMEX_DUE, NFSE_COMEX_MDIC, "
    "NFSE_COMEX_CAMBIO, NFSE_COMEX_VL_FATURA, NFSE_COMEX_AJUSTE, NFSE_EVT_NOME, NFSE_EVT_ID, "
    "NFSE_EVT_CEP, NFSE_EVT_LOGRADOURO, NFSE_EVT_NUMERO, NFSE_EVT_COMPLEMENTO, "
    "NFSE_EVT_BAIRRO, NFSE_EVT_CIDADE_EXT, NFSE_EVT_REGIAO_EXT, NFSE_EVT_INICIO, "
    "NFSE_EVT_FIM, NFSE_EVT_MUNICIPIO, NFSE_EVT_MUN_PRESTACAO, NFSE_IMOV_MUNICIPIO, "
    "NFSE_IMOV_P_COPROP, NFSE_IMOV_VALOR_TOTAL, NFSE_IMOV_DESC_INCOND, NFSE_IMOV_DESC_COND, "
    "NFSE_IMOV_VENCIMENTO, NFSE_COND_VENCIMENTO, ID_REGIME, ID_FORMA_REC, VLR_ALIQUOTA, "
    "VLR_DEDUCOES, NFSE_P_AJUSTE_BC_ISSQN, VLR_DESCONTO_INCONDICIONADO, VLR_DESCONTO, "
    "VLR_BSCALCULO, VLR_ISS, RETISSQN_ORIGEM, RETISSQN_ALIQUOTA, RETISSQN_VLIMPOSTO, "
    "VLR_ISS_RETIDO_FONTE, VLR_REPASSE, VLR_PIS, VLR_COFINS, VLR_IR, VLR_CSLL, VLR_INSS, "
    "VLR_RETENCOES, VLR_LIQUIDO, NFSE_CST_PISCOFINS, NFSE_BASE_PISCOFINS, NFSE_ALIQ_PIS, "
    "NFSE_ALIQ_COFINS, NFSE_PIS_PROPRIO, NFSE_COFINS_PROPRIO, NFSE_CST_IBSCBS, NFSE_CINDOP, "
    "NFSE_IND_FINAL, NFSE_VL_BC_IBSCBS, NFSE_ALIQ_IBSUF, NFSE_ALIQ_IBSMUN, NFSE_ALIQ_CBS, "
    "NFSE_P_RED_IBSUF, NFSE_P_RED_IBSMUN, NFSE_P_RED_CBS, NFSE_P_DIF_IBSUF, "
    "NFSE_P_DIF_IBSMUN, NFSE_P_DIF_CBS, NFSE_VL_IBSUF, NFSE_VL_IBSMUN, NFSE_VL_CBS");

// ConferirGravado appends " with lock" to this text, so it has to remain a plain select on a
// single table that ends where such a clause can follow.
const QString kSelectMestre =
    QStringLiteral("select ") + kColunasMestre + QStringLiteral(" from TB_RPS where ID_RPS = ?");

// Describes one child list. The names are pasted into SQL as text, so they must remain constants
// of the program; rotulo is read as UTF-8 and appears in the message about a difference.
struct TDefinicaoConjunto {
    const char* tabela;
    const char* numero;  // the list's own number, unique within the RPS
    // An order by list. Rows that hang from a unit or a charge are sorted by that parent first,
    // then by their own number.
    const char* ordem;
    const char* rotulo;
};

// The position of an entry is the integer value of TConjuntoRPS, and the reading methods also use
// these positions as literals, such as 0 for the items and 3 for the property adjustments. Units
// come before their adjustments and charges before their details, which gives the save a
// parent-first order for writes and a child-first order for deletes.
const std::array<TDefinicaoConjunto, 7> kConjuntos = {{
    {"TB_RPS_ITENS", "ID_RPS_ITENS", "ID_RPS_ITENS", "itens"},
    {"TB_RPS_DOC_AJUSTE", "ID_DOCUMENTO", "ID_DOCUMENTO", "documentos de ajuste"},
    {"TB_RPS_IMOVEL", "ID_UNIDADE", "ID_UNIDADE", "unidades imobiliarias"},
    {"TB_RPS_IMOVEL_AJUSTE", "ID_AJUSTE", "ID_UNIDADE, ID_AJUSTE", "ajustes imobiliarios"},
    {"TB_RPS_COND_COBRANCA", "ID_COBRANCA", "ID_COBRANCA", "cobrancas condominiais"},
    {"TB_RPS_COND_DETALHE", "ID_DETALHE", "ID_COBRANCA, ID_DETALHE", "detalhes condominiais"},
    {"TB_RPS_COND_DESCONTO", "ID_DESCONTO", "ID_DESCONTO", "descontos condominiais"},
}};

// Selecting every column makes the later comparison cover the whole child row, whereas the header
// is compared only on the columns in kColunasMestre.
QString SelectConjunto(int i) {
    return QStringLiteral("select * from %1 where ID_RPS = ? order by %2")
        .arg(QLatin1String(kConjuntos[i].tabela), QLatin1String(kConjuntos[i].ordem));
}

// The key is the pair of RPS and own number because the number repeats between RPS: item 1 of RPS
// 10 and item 1 of RPS 11 differ only in ID_RPS.
std::array<CachedTable, 7> CriarConjuntos() {
    auto criar = [](int i) {
        return CachedTable(QLatin1String(kConjuntos[i].tabela),
                           {QStringLiteral("ID_RPS"), QLatin1String(kConjuntos[i].numero)});
    };
    return {criar(0), criar(1), criar(2), criar(3), criar(4), criar(5), criar(6)};
}

CachedTable CriarMestre() {
    CachedTable t(QStringLiteral("TB_RPS"), {QStringLiteral("ID_RPS")});
    // A new RPS has no ID_RPS before its insert. ExecutarGravacao reads the generated key from
    // this row right after ApplyWrites and hands it to the child rows.
    t.SetReturningKey(QStringLiteral("ID_RPS"));
    return t;
}

// Updates and deletes name only the key: the locked re-read and comparison are the guard.
void SomenteChaveNasCondicoes(CachedTable& t, const QStringList& chaves) {
    // Collects the loaded columns that are not part of the key, ignoring letter case. It runs
    // after Load because the tables are created with just a name and a key.
    QStringList fora;
    for (const QString& c : t.Fields())
        if (!chaves.contains(c, Qt::CaseInsensitive))
            fora << c;
    // The mode would add changed columns to the condition; excluding every non-key column leaves
    // the key by itself.
    t.SetWhereMode(platform::db::WhereMode::ChangedColumns);
    t.SetOutOfConditions(fora);
}

// Stores the amount under its own variant type, so that readers can take it back with
// value<Currency>() without passing through a floating-point number.
QVariant Moeda(Currency c) {
    return QVariant::fromValue(c);
}

// Zero or a negative value means that no date was given and becomes null in the column.
QVariant DataHora(TDateTime d) {
    return d > 0 ? QVariant(platform::base::TDateTimeToDateTime(d)) : QVariant();
}

// A plain date counts too. It converts to the start of its day, so it equals a timestamp at
// midnight of the same day.
bool DataHoraNoTipo(const QVariant& v) {
    return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate;
}

// A field of the session's row against the stored one: null exactly together; date-times
// within 1 ms; other values by value.
bool ValoresIguais(const QVariant& sessao, const QVariant& gravado) {
    if (sessao.isNull() != gravado.isNull())
        return false;
    if (sessao.isNull())
        return true;
    // One date-like side is enough to choose this branch. If the other side cannot be converted,
    // it is invalid and the values count as different.
    if (DataHoraNoTipo(sessao) || DataHoraNoTipo(gravado)) {
        const QDateTime a = sessao.toDateTime(), b = gravado.toDateTime();
        // With a stored time of 10:00:00.123, a session time of 10:00:00.124 is equal and
        // 10:00:00.125 is a difference.
        return a.isValid() && b.isValid() && std::llabs(a.msecsTo(b)) <= 1;
    }
    return platform::db::SameStoredValue(gravado, sessao);
}

// Detached whenever a reading or writing operation ends.
struct Desconexao {
    // Declared at the start of a scope, it closes the connection on normal exit, early return and
    // exception alike. It only refers to the connection, which has to outlive it.
    Connection& c;
    ~Desconexao() {
        // An exception leaving a destructor during unwinding would end the program, so a failed
        // close is dropped here. Inside a transaction the connection stays open, since closing it
        // would cut off the work in progress.
        try {
            if (!c.InTransaction())
                c.Close();
        } catch (...) {
            // The operation's own outcome is what the caller gets.
        }
    }
};

// One step for the whole process, shared by every session and empty until set. Being local to the
// function, it is created at first use and does not depend on the initialization order of other
// files.
std::function<void()>& AntesDeConfirmar() {
    static std::function<void()> passo;
    return passo;
}

}  // namespace

// The step runs inside the save's transaction, after the read-back and just before Commit. If it
// throws a standard exception, the save is rolled back; an empty function removes the step.
void DefinirAntesDeConfirmarSessaoRPS(std::function<void()> APasso) {
    AntesDeConfirmar() = std::move(APasso);
}

// The edited tables and their untouched counterparts are built from the same definitions, because
// Abrir and a confirmed save refresh the latter by plain assignment.
TSessaoRPSFireDAC::TSessaoRPSFireDAC(const QString& ADefinicaoConexao)
    : FConexao(framework::CriarConexaoTransacional(ADefinicaoConexao)),
      FMestre(CriarMestre()),
      FConjuntos(CriarConjuntos()),
      FMestreOriginal(CriarMestre()),
      FConjuntosOriginais(CriarConjuntos()) {}

TSessaoRPSFireDAC::~TSessaoRPSFireDAC() = default;

std::unique_ptr<TSessaoRPSFireDAC> CriarSessaoRPS(const QString& ADefinicaoConexao) {
    return std::make_unique<TSessaoRPSFireDAC>(ADefinicaoConexao);
}

// Returns the live list, not a copy: what the caller changes through it is what the totals, the
// draft and the save will see.
CachedTable& TSessaoRPSFireDAC::Conjunto(TConjuntoRPS AConjunto) {
    return FConjuntos[static_cast<int>(AConjunto)];
}

// Tells the number the next NovaLinha will assign without using it up.
int TSessaoRPSFireDAC::ProximoNumero(TConjuntoRPS AConjunto) const {
    return FProximos[static_cast<int>(AConjunto)];
}

void TSessaoRPSFireDAC::Desconectar() {
    if (!FConexao->InTransaction())
        FConexao->Close();
}

// Returns a lookup table that is read once and then kept. The session owns it, and a refresh
// refills the same object, so a reference held by the caller stays valid while its rows change.
MemoryTable& TSessaoRPSFireDAC::Catalogo(TCatalogoRPS ATipo, bool AAtualizar) {
    // The order must match the values of TCatalogoRPS, which index this array. Optional parts of a
    // joined text go through coalesce, because in SQL one null would turn the whole text null. The
    // country list omits 1058, the code that ConfirmarTomador stores for Brazil. The last query
    // offers foreign takers from issued, uncancelled exports, newest RPS first within a name.
    static const std::array<const char*, 9> kConsultas = {
        "select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_SITUACAO, "
        "coalesce(CLI_ENDERECO, '') || ', ' || coalesce(CLI_ENDNUMERO, '') as CLI_ENDERECO, "
        "cast(case CLI_SITUACAO when 'L' then 'ATIVO' when 'B' then 'INATIVO' when 'S' then "
        "'NEGATIVADO' end as varchar(10)) as SITUACAO from TBCLIENTE order by CLI_RAZAOSOCIAL, "
        "CLI_IDCLIENTE",
        "select USU_IDUSUARIO, USU_APELIDO from TBUSUARIO order by USU_IDUSUARIO",
        "select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO, CCLASSTRIB from TBPRODUTO "
        "where PROD_TIPOITEM = '09' order by PROD_DESCRICAO, PROD_IDPRODUTO",
        "select CID_CODIBGE, CID_DESCRICAO, CID_UF, CID_CODIBGE || ' - ' || "
        "coalesce(CID_DESCRICAO, '') || '/' || coalesce(CID_UF, '') as DESCRICAO from TBCIDADE "
        "order by CID_DESCRICAO, CID_UF",
        "select CODIGO, CODIGO || ' - ' || coalesce(DESCRICAO, '') as DESCRICAO from "
        "TB_NFSE_CTRIBNAC order by CODIGO",
        "select CODIGO, CODIGO || ' - ' || coalesce(DESCRICAO, '') as DESCRICAO from "
        "TB_NFSE_NBS order by CODIGO",
        "select CCLASSTRIB, CCLASSTRIB || ' - ' || coalesce(DESCRICAO, '') as DESCRICAO from "
        "TB_RTC_CLASSIFICACAO order by CCLASSTRIB",
        "select COD_BACEN, DESCRICAO from TB_PAIS where COD_BACEN <> 1058 order by DESCRICAO",
        "select ID_RPS, ID_NFSE, NFSE_TOM_EXT_PAIS, NFSE_TOM_EXT_NIF, NFSE_TOM_EXT_NOME, "
        "NFSE_TOM_EXT_POSTAL, NFSE_TOM_EXT_CIDADE, NFSE_TOM_EXT_REGIAO, "
        "NFSE_TOM_EXT_LOGRADOURO, NFSE_TOM_EXT_NUMERO, NFSE_TOM_EXT_COMPLEMENTO, "
        "NFSE_TOM_EXT_BAIRRO from TB_RPS where NFSE_COMEX_EXPORTACAO = 'S' and ID_NFSE is not "
        "null and DTHR_CANCELAMENTO is null and trim(coalesce(NFSE_TOM_EXT_NOME, '')) <> '' and "
        "trim(coalesce(NFSE_TOM_EXT_NIF, '')) <> '' order by NFSE_TOM_EXT_NOME, ID_RPS desc",
    };
    const int i = static_cast<int>(ATipo);
    std::unique_ptr<MemoryTable>& tabela = FCatalogos[i];
    if (!tabela)
        tabela = std::make_unique<MemoryTable>();
    if (AAtualizar || !tabela->Active()) {
        // Remembers whether the connection was already open, so that a lookup in the middle of
        // other work does not close it for its caller.
        const bool conectada = FConexao->IsOpen();
        platform::db::Query q(*FConexao);
        // The query is opened before the cached table is emptied, so a query that fails to open
        // leaves the previous catalogue usable.
        q.Open(QString::fromLatin1(kConsultas[i]));
        tabela->Close();
        tabela->Clear();
        tabela->CopyFrom(q);
        // The columns are marked read-only in their definitions before the table is opened, since
        // these rows are for choosing and are not written back.
        for (int f = 0; f < tabela->FieldCount(); ++f)
            tabela->FieldDefRef(f).readOnly = true;
        tabela->Open();
        q.Close();
        if (!conectada)
            Desconectar();
    }
    return *tabela;
}

// Code 0 starts a new draft with default values; a positive code loads a stored RPS and is refused
// when no such row exists. Any edits still held from an earlier call are replaced.
void TSessaoRPSFireDAC::Abrir(int ACodigo, int AUsuario, TDateTime ADataReferencia,
                              Currency AAliquotaISS) {
    // Stays false until every list is loaded. If a read throws halfway, ExecutarGravacao refuses
    // the partly loaded session.
    FAberto = false;
    FCodigoOriginal = ACodigo;
    // Reopening reads the stored state afresh, which is what lifts the block GravarRascunho keeps
    // after an outcome it could not determine.
    FConfirmacaoIndeterminada = false;
    FProximos.fill(1);
    {
        const Desconexao desconectar{*FConexao};
        FMestre.Load(*FConexao, kSelectMestre, {ACodigo});
        if (ACodigo > 0 && FMestre.RowCount() == 0)
            throw ERecusa(msg::kIndisponivel);
        for (int i = 0; i < 7; ++i) {
            CachedTable& t = FConjuntos[i];
            t.Load(*FConexao, SelectConjunto(i), {ACodigo});
            SomenteChaveNasCondicoes(
                t, {QStringLiteral("ID_RPS"), QLatin1String(kConjuntos[i].numero)});
            const int numero = t.FieldPosition(QLatin1String(kConjuntos[i].numero));
            // The next number is the highest one plus one, so gaps are not filled: rows 1, 2 and 5
            // give 6, and an empty list gives 1.
            int maior = 0;
            for (int r = 0; r < t.RowCount(); ++r)
                maior = std::max(maior, t.ValueAt(r, numero).toInt());
            FProximos[i] = maior + 1;
            // The copy is taken before the caller can edit anything. It represents what was stored
            // at this moment and is what the save compares with the database.
            FConjuntosOriginais[i] = t;
        }
    }
    SomenteChaveNasCondicoes(FMestre, {QStringLiteral("ID_RPS")});
    // Read, never written by the session: the emission and the list own them.
    FMestre.SetKeptElsewhere({QStringLiteral("ID_NFSE"), QStringLiteral("DTHR_CANCELAMENTO")});
    // Taken before the draft row is appended, so for a new RPS the copy is empty; the save skips
    // the comparison in that case because FCodigoOriginal is 0.
    FMestreOriginal = FMestre;
    FAberto = true;
    if (ACodigo != 0)
        return;
    const TInicioRascunhoRPS inicio =
        CriarInicioRascunhoRPS(AUsuario, ADataReferencia, AAliquotaISS);
    const int r = FMestre.AppendRow();
    FMestre.SetValue(r, QStringLiteral("DTHR_CADASTRO"), DataHora(inicio.Cadastro));
    FMestre.SetValue(r, QStringLiteral("DTHR_EMISSAO"), DataHora(inicio.Emissao));
    FMestre.SetValue(r, QStringLiteral("DTHR_COMPETENCIA"), DataHora(inicio.Competencia));
    FMestre.SetValue(r, QStringLiteral("USUARIO_CADASTRO"), inicio.Usuario);
    FMestre.SetValue(r, QStringLiteral("ID_REGIME"), inicio.Regime);
    FMestre.SetValue(r, QStringLiteral("ID_FORMA_REC"), inicio.FormaRecolhimento);
    FMestre.SetValue(r, QStringLiteral("NFSE_IND_DEST"), inicio.IndicadorDestinatario);
    FMestre.SetValue(r, QStringLiteral("NFSE_COMEX_EXPORTACAO"), inicio.ExportacaoServicos);
    FMestre.SetValue(r, QStringLiteral("VLR_ALIQUOTA"), Moeda(inicio.AliquotaISS));
    // These amounts begin as an explicit zero. The distinction matters to ValoresIguais, which
    // treats null and zero as different values.
    for (const char* c : {"NFSE_PIS_PROPRIO",
                          "NFSE_COFINS_PROPRIO",
                          "NFSE_BASE_PISCOFINS",
                          "NFSE_ALIQ_PIS",
                          "NFSE_ALIQ_COFINS",
                          "VLR_PIS",
                          "VLR_COFINS",
                          "VLR_IR",
                          "VLR_CSLL",
                          "VLR_INSS",
                          "VLR_DESCONTO",
                          "VLR_DESCONTO_INCONDICIONADO",
                          "VLR_ISS_RETIDO_FONTE",
                          "VLR_LIQUIDO",
                          "VLR_REPASSE",
                          "VLR_DEDUCOES",
                          "VLR_BSCALCULO",
                          "VLR_ISS",
                          "RETISSQN_ALIQUOTA",
                          "RETISSQN_VLIMPOSTO"})
        FMestre.SetValue(r, QLatin1String(c), Moeda(Currency()));
    // LerEntradaTotais treats an origin above zero as ISS withheld, so a new draft begins without
    // withholding.
    FMestre.SetValue(r, QStringLiteral("RETISSQN_ORIGEM"), 0);
}

// Applies the company's defaults in two ways: service codes and classification are overwritten on
// a header not yet inserted, while the PIS/COFINS code and rates are filled only where empty, even
// on a stored RPS. Calling it again on a new draft therefore replaces service codes already
// chosen. Without an open row it does nothing.
void TSessaoRPSFireDAC::CarregarPadroesFiscaisEmpresa() {
    if (!FAberto || FMestre.RowCount() == 0)
        return;
    platform::db::Query q(*FConexao);
    {
        const Desconexao desconectar{*FConexao};
        q.Open(
            QStringLiteral("select EMP_ISS_CODA, EMP_ISS_CODB, EMP_NFSE_CCLASSTRIB, "
                           "EMP_NFSE_CST_PISCOFINS, EMP_NFSE_ALIQ_PIS, EMP_NFSE_ALIQ_COFINS "
                           "from TBEMPRESA where EMP_IDEMPRESA = 1"));
        if (q.Eof())
            return;
        const auto texto = [&q](const char* c) {
            return q.FieldByName(QLatin1String(c)).AsString();
        };
        // A null rate becomes zero, which the loop below takes as not configured.
        const auto moeda = [&q](const char* c) {
            const platform::db::Field& f = q.FieldByName(QLatin1String(c));
            return f.IsNull() ? Currency() : f.AsCurrency();
        };
        // A stored RPS keeps the codes it was saved with, whatever the company's settings are now.
        if (FMestre.State(0) == platform::db::RowState::Inserted) {
            FMestre.SetValue(0, QStringLiteral("COD_TRIB_MUNICIPIO"), texto("EMP_ISS_CODA"));
            FMestre.SetValue(0, QStringLiteral("COD_LISTA_SERVICO"), texto("EMP_ISS_CODB"));
            FMestre.SetValue(0, QStringLiteral("NFSE_COD_TRIB_NACIONAL"), texto("EMP_ISS_CODB"));
            FMestre.SetValue(0, QStringLiteral("NFSE_COD_NBS"), texto("EMP_ISS_CODA"));
            FMestre.SetValue(0, QStringLiteral("NFSE_CCLASSTRIB"), texto("EMP_NFSE_CCLASSTRIB"));
        }
        const TLinhaTabelaRPS rps(FMestre, 0);
        const QString cst = texto("EMP_NFSE_CST_PISCOFINS").trimmed();
        // A code made only of spaces counts as empty on both sides.
        if (TextoDaLinha(rps, QStringLiteral("NFSE_CST_PISCOFINS")).trimmed().isEmpty() &&
            !cst.isEmpty())
            FMestre.SetValue(0, QStringLiteral("NFSE_CST_PISCOFINS"), cst);
        for (const auto& [coluna, empresa] :
             {std::pair{"NFSE_ALIQ_PIS", "EMP_NFSE_ALIQ_PIS"},
              std::pair{"NFSE_ALIQ_COFINS", "EMP_NFSE_ALIQ_COFINS"}}) {
            const Currency taxa = moeda(empresa);
            // Zero means not filled in. With a company rate of 0.65, a row at 0 becomes 0.65 and a
            // row at 1.65 is kept; a zero typed by the user is replaced as well.
            if (MoedaDaLinha(rps, QLatin1String(coluna)).IsZero() && !taxa.IsZero())
                FMestre.SetValue(0, QLatin1String(coluna), Moeda(taxa));
        }
        q.Close();
    }
}

// Usable before Abrir, as it touches no session row. A null result gives zero, and a connection
// opened just for this read is closed again.
Currency TSessaoRPSFireDAC::AliquotaISSConfigurada() {
    const bool conectada = FConexao->IsOpen();
    const QVariant v = FConexao->ExecScalar(
        QStringLiteral("select EMP_ISS_ALIQUOTA from TBEMPRESA where EMP_IDEMPRESA = 1"));
    if (!conectada)
        Desconectar();
    return v.isNull() ? Currency() : v.value<Currency>();
}

// Builds the input for the totals from the current rows and changes nothing; AplicarTotais is the
// way back for the result. Without a header it returns the default input, whereas LerRascunho
// refuses.
TEntradaCalculoNFSe TSessaoRPSFireDAC::LerEntradaTotais() const {
    TEntradaCalculoNFSe e;
    if (FMestre.RowCount() == 0)
        return e;
    const CachedTable& itens = FConjuntos[0];
    const int valor = itens.FieldPosition(QStringLiteral("VALOR_SERVICO"));
    for (int r = 0; r < itens.RowCount(); ++r) {
        // Items without a value are skipped: 100.00, null and 50.00 add up to 150.00. The draft
        // keeps the distinction in TemValor, which this sum cannot show.
        const QVariant v = itens.ValueAt(r, valor);
        if (!v.isNull())
            e.ValorServicos += v.value<Currency>();
    }
    const TLinhaTabelaRPS rps(FMestre, 0);
    const auto m = [&rps](const char* c) { return MoedaDaLinha(rps, QLatin1String(c)); };
    e.ValorDeducoes = m("VLR_DEDUCOES");
    e.PercentualAjusteBaseISSQN = m("NFSE_P_AJUSTE_BC_ISSQN");
    e.DescontoIncondicionado = m("VLR_DESCONTO_INCONDICIONADO");
    e.DescontoCondicionado = m("VLR_DESCONTO");
    e.AliquotaISS = m("VLR_ALIQUOTA");
    e.AliquotaISSRetido = m("RETISSQN_ALIQUOTA");
    e.RetencaoPIS = m("VLR_PIS");
    e.RetencaoCOFINS = m("VLR_COFINS");
    e.RetencaoIR = m("VLR_IR");
    e.RetencaoCSLL = m("VLR_CSLL");
    e.RetencaoINSS = m("VLR_INSS");
    e.ISSRetido = InteiroDaLinha(rps, QStringLiteral("RETISSQN_ORIGEM")) > 0;
    const QString codigo = TextoDaLinha(rps, QStringLiteral("NFSE_COD_TRIB_NACIONAL")).trimmed();
    // Only the ISSQN part of the document sum enters the totals; AplicarRTC takes the IBSCBS part
    // of the same sum. The second argument is false for service codes without ISSQN incidence, and
    // both places must pass it alike.
    e.AjusteDocumentalISSQN =
        SomarDocumentosAjuste(LerDocumentosAjuste(TLinhasTabelaRPS(FConjuntos[1])),
                              !CodigoSemIncidenciaISSQN(codigo))
            .ISSQN;
    return e;
}

// Writes only to the row in memory; the values reach the database with the next save.
void TSessaoRPSFireDAC::AplicarTotais(const TResultadoCalculoNFSe& ATotais) {
    if (FMestre.RowCount() == 0)
        throw ERecusa(msg::kAbraUmRPS);
    FMestre.SetValue(0, QStringLiteral("VLR_BSCALCULO"), Moeda(ATotais.BaseCalculoISS));
    FMestre.SetValue(0, QStringLiteral("VLR_ISS"), Moeda(ATotais.ValorISS));
    FMestre.SetValue(0, QStringLiteral("VLR_RETENCOES"), Moeda(ATotais.TotalRetencoesFederais));
    // The withheld ISS lives in two columns, which are set from the same result here and have to
    // stay equal.
    FMestre.SetValue(0, QStringLiteral("RETISSQN_VLIMPOSTO"), Moeda(ATotais.ValorISSRetido));
    FMestre.SetValue(0, QStringLiteral("VLR_ISS_RETIDO_FONTE"), Moeda(ATotais.ValorISSRetido));
    FMestre.SetValue(0, QStringLiteral("VLR_LIQUIDO"), Moeda(ATotais.ValorLiquido));
}

// Gathers the current rows into one structure for validation and calculation. Edits made
// afterwards are not reflected in it, so callers read a new draft when they need the present
// state.
TRascunhoRPS TSessaoRPSFireDAC::LerRascunho() const {
    TRascunhoRPS r;
    if (FMestre.RowCount() == 0)
        throw ERecusa(msg::kAbraUmRPS);
    const TLinhaTabelaRPS rps(FMestre, 0);
    const auto t = [&rps](const char* c) { return TextoDaLinha(rps, QLatin1String(c)); };
    const auto m = [&rps](const char* c) { return MoedaDaLinha(rps, QLatin1String(c)); };
    r.Cliente = InteiroDaLinha(rps, QStringLiteral("ID_CLIENTE"));
    r.Cadastro = DataHoraDaLinha(rps, QStringLiteral("DTHR_CADASTRO"));
    r.Emissao = DataHoraDaLinha(rps, QStringLiteral("DTHR_EMISSAO"));
    r.Competencia = DataHoraDaLinha(rps, QStringLiteral("DTHR_COMPETENCIA"));
    r.ServicoNacional = t("NFSE_COD_TRIB_NACIONAL");
    const TLinhasTabelaRPS unidades(FConjuntos[2]), ajustes(FConjuntos[3]);
    // The property group is read only for service codes that call for it. For other codes the
    // member keeps its default, even if unit rows exist.
    if (CodigoOperacaoImobiliaria(r.ServicoNacional))
        r.OperacaoImobiliaria = LerOperacaoImobiliaria(rps, unidades, ajustes);
    // Only this exact code, after trimming, brings in the condominium group, which draws on its
    // three own lists as well as the units and their adjustments.
    if (r.ServicoNacional.trimmed() == QLatin1String("990501"))
        r.Condominio =
            LerCondominio(rps, TLinhasTabelaRPS(FConjuntos[4]), TLinhasTabelaRPS(FConjuntos[5]),
                          TLinhasTabelaRPS(FConjuntos[6]), unidades, ajustes);
    r.Evento = LerEventoNFSe(rps);
    r.DocumentosAjuste = LerDocumentosAjuste(TLinhasTabelaRPS(FConjuntos[1]));
    r.NBS = t("NFSE_COD_NBS");
    r.ClassificacaoRTC = t("NFSE_CCLASSTRIB");
    r.DocumentoDestinatario = t("DEST_CNPJCPF");
    r.NomeDestinatario = t("DEST_NOME");
    r.LogradouroDestinatario = t("DEST_ENDERECO");
    r.NumeroDestinatario = t("DEST_NUMERO");
    r.BairroDestinatario = t("DEST_BAIRRO");
    r.CEPDestinatario = t("DEST_CEP");
    r.CidadeDestinatario = t("DEST_CIDADE");
    r.UFDestinatario = t("DEST_UF");
    r.MunicipioDestinatario = InteiroDaLinha(rps, QStringLiteral("DEST_COD_MUNICIPIO"));
    // The stored indicator is first put through IndicadorDestinatarioLido, and the next line
    // derives the separate-recipient flag from that result rather than from the raw column.
    r.IndicadorDestinatario = IndicadorDestinatarioLido(t("NFSE_IND_DEST"));
    r.DestinatarioSeparado = DestinatarioSeparado(r.IndicadorDestinatario);
    r.CSTFederal = t("NFSE_CST_PISCOFINS").trimmed();
    r.BaseFederal = m("NFSE_BASE_PISCOFINS");
    r.AliquotaPIS = m("NFSE_ALIQ_PIS");
    r.AliquotaCofins = m("NFSE_ALIQ_COFINS");
    r.PISProprio = m("NFSE_PIS_PROPRIO");
    r.CofinsPropria = m("NFSE_COFINS_PROPRIO");
    r.Totais = LerEntradaTotais();
    const CachedTable& itens = FConjuntos[0];
    const TLinhasTabelaRPS linhas(itens);
    for (int i = 0; i < itens.RowCount(); ++i) {
        const TLinhaDoConjuntoRPS linha(linhas, i);
        TItemRascunhoRPS item;
        item.Produto = InteiroDaLinha(linha, QStringLiteral("ID_PRODUTO"));
        // Keeps an item priced at 0.00 apart from one whose value was left empty.
        item.TemValor = !linha.Valor(QStringLiteral("VALOR_SERVICO")).isNull();
        item.BemLocado.NCM = TextoDaLinha(linha, QStringLiteral("NFSE_BEM_NCM"));
        item.BemLocado.Descricao = TextoDaLinha(linha, QStringLiteral("NFSE_BEM_DESCRICAO"));
        item.BemLocado.Quantidade = InteiroDaLinha(linha, QStringLiteral("NFSE_BEM_QUANTIDADE"));
        r.Itens.push_back(item);
    }
    return r;
}

// Same read with an output parameter. The assignment happens after the read has succeeded, so
// ARascunho is unchanged if it is refused.
void TSessaoRPSFireDAC::LerRascunho(TRascunhoRPS& ARascunho) {
    ARascunho = static_cast<const TSessaoRPSFireDAC&>(*this).LerRascunho();
}

// Calculates the RTC values for a draft, stores them in the header row and returns a summary text.
// It needs a header row: its two callers make sure of that through LerRascunho and AplicarTotais,
// which refuse an empty session.
QString TSessaoRPSFireDAC::AplicarRTC(const TRascunhoRPS& ARascunho) {
    // The competence date decides whether RTC applies, not the issue date. When it does not apply,
    // the header keeps whatever RTC values it had and the caller gets a message instead of an
    // exception.
    if (!tax::RTCVigente(platform::base::TDateTimeToDateTime(ARascunho.Competencia)))
        return msg::kRTCNaoAplicavel;
    const TLinhaTabelaRPS rps(FMestre, 0);
    // The recipient's data is checked only when the recipient is separate. A failure is thrown
    // before the database is used or the row changed.
    if (ARascunho.DestinatarioSeparado) {
        const QString falha = ValidarDestinatarioRTC(LerDestinatarioRTC(rps));
        if (!falha.isEmpty())
            throw ERecusa(falha);
    }
    // The adjustment has a single source chosen by the service code: the property calculation or
    // the adjustment documents. Rows of the other kind are ignored, so the two are not added
    // together.
    const Currency ajuste =
        CodigoOperacaoImobiliaria(ARascunho.ServicoNacional)
            ? CalcularOperacaoImobiliaria(ARascunho.OperacaoImobiliaria, ARascunho.NBS).Ajustes
            : SomarDocumentosAjuste(ARascunho.DocumentosAjuste,
                                    !CodigoSemIncidenciaISSQN(ARascunho.ServicoNacional.trimmed()))
                  .IBSCBS;
    const Desconexao desconectar{*FConexao};
    // This receives the live header row, not the draft, so totals just written by
    // AplicarPreparacao are already in the row when it runs.
    const Currency iss = ValorISSParaBaseRTC(*FConexao, rps);
    const TResultadoCalculoRTC r = CalcularRTCDaNota(
        *FConexao, ARascunho.IndicadorDestinatario, ARascunho.ClassificacaoRTC,
        TextoDaLinha(rps, QStringLiteral("NFSE_COMEX_EXPORTACAO")) == QLatin1String("S"),
        ARascunho.ServicoNacional, MoedaDaLinha(rps, QStringLiteral("NFSE_COMEX_AJUSTE")), ajuste,
        ARascunho.Totais.ValorServicos, ARascunho.CofinsPropria, ARascunho.PISProprio,
        ARascunho.Totais.DescontoIncondicionado, iss, ARascunho.Competencia);
    // Reached only when every check and calculation has succeeded, so an exception before this
    // point leaves the row's earlier RTC values in place.
    GravarDadosRTC(FMestre, 0, r.Dados);
    return r.Resumo;
}

// The totals go in first because the RTC step works on the same header row. The text returned by
// AplicarRTC is dropped, so a date outside RTC does not stop the preparation.
void TSessaoRPSFireDAC::AplicarPreparacao(const TRascunhoRPS& ARascunho,
                                          const TResultadoCalculoNFSe& ATotais) {
    AplicarTotais(ATotais);
    AplicarRTC(ARascunho);
}

// Recalculates from a freshly read draft, with the federal taxation validated before the RTC step.
// The ISS totals are not recomputed here; the header's current ones are used.
QString TSessaoRPSFireDAC::AtualizarRTC() {
    const TRascunhoRPS r = LerRascunho();
    ValidarTributacaoFederalRascunho(r);
    return AplicarRTC(r);
}

// Appends a row to a list and returns its index. AVinculo is the number of the parent charge or
// unit; it is used by the two lists that have a parent and ignored by the others.
int TSessaoRPSFireDAC::NovaLinha(TConjuntoRPS AConjunto, int AVinculo) {
    const int i = static_cast<int>(AConjunto);
    CachedTable& t = FConjuntos[i];
    const int r = t.AppendRow();
    // In a new RPS the column stays unset for now, and ExecutarGravacao fills it once the header
    // has its generated key.
    if (FCodigoOriginal > 0)
        t.SetValue(r, QStringLiteral("ID_RPS"), FCodigoOriginal);
    // The number is used up even if the row is deleted later: after adding 3 and removing it, the
    // next row gets 4. This avoids two rows sharing a number within the session.
    t.SetValue(r, QLatin1String(kConjuntos[i].numero), FProximos[i]++);
    if (AVinculo > 0 && AConjunto == TConjuntoRPS::DetalhesCondominio)
        t.SetValue(r, QStringLiteral("ID_COBRANCA"), AVinculo);
    if (AVinculo > 0 && AConjunto == TConjuntoRPS::AjustesImobiliarios)
        t.SetValue(r, QStringLiteral("ID_UNIDADE"), AVinculo);
    return r;
}

// Refuses to remove a charge that has details or a unit that has adjustments; children are not
// deleted along with it. The user has to remove them first.
void TSessaoRPSFireDAC::ExcluirLinha(TConjuntoRPS AConjunto, int ALinha) {
    CachedTable& t = Conjunto(AConjunto);
    // Parent and child are matched as integers, with a null link read as 0. Numbers assigned by
    // NovaLinha start at 1, so a child without a link does not block them.
    const auto temFilho = [&](TConjuntoRPS filho, const char* coluna) {
        const QVariant chave = t.Value(ALinha, QLatin1String(coluna));
        const CachedTable& f = Conjunto(filho);
        const int c = f.FieldPosition(QLatin1String(coluna));
        for (int r = 0; r < f.RowCount(); ++r)
            if (f.ValueAt(r, c).toInt() == chave.toInt())
                return true;
        return false;
    };
    if (AConjunto == TConjuntoRPS::CobrancasCondominio &&
        temFilho(TConjuntoRPS::DetalhesCondominio, "ID_COBRANCA"))
        throw ERecusa(msg::kExcluaDetalhes);
    if (AConjunto == TConjuntoRPS::UnidadesImobiliarias &&
        temFilho(TConjuntoRPS::AjustesImobiliarios, "ID_UNIDADE"))
        throw ERecusa(msg::kExcluaAjustes);
    // Removes the row from the list in memory; the stored row goes when ExecutarGravacao calls
    // ApplyDeletes.
    t.DeleteRow(ALinha);
}

// Compares stored rows with the given tables and returns an empty text when they match, or a
// description of the first difference. ExecutarGravacao calls it twice: before writing, with the
// copies from Abrir and a lock, to detect changes by others; and after writing, with the edited
// rows, to confirm what was stored.
QString TSessaoRPSFireDAC::ConferirGravado(int ACodigo, const CachedTable& AMestre, bool AComLock,
                                           const std::array<const CachedTable*, 7>& AConjuntos) {
    {
        platform::db::Query q(*FConexao);
        // Only the header row is locked. It is read before the lists, so other saves that go
        // through this class wait or fail at the header instead of changing the lists in between.
        q.Open(kSelectMestre + (AComLock ? QStringLiteral(" with lock") : QString()), {ACodigo});
        if (q.Eof())
            return QStringLiteral("cabeçalho ausente");
        // Only columns loaded by the session are compared. The taker snapshot columns are not
        // among them, so the changes made by ConfirmarTomador do not show up as a difference.
        const QStringList campos = AMestre.Fields();
        for (int c = 0; c < campos.size(); ++c) {
            const QString& campo = campos[c];
            if (!ValoresIguais(AMestre.ValueAt(0, c), q.FieldByName(campo).Value()))
                return QStringLiteral("cabeçalho, campo ") + campo;
        }
        q.Close();
    }
    for (int i = 0; i < 7; ++i) {
        const CachedTable& conjunto = *AConjuntos[i];
        const QString rotulo = QString::fromUtf8(kConjuntos[i].rotulo);
        platform::db::Query q(*FConexao);
        q.Open(SelectConjunto(i), {ACodigo});
        TLinhasMemoriaRPS gravados = LinhasDaConsulta(q);
        q.Close();
        // The loop below only looks up the session's rows, so an extra stored row would pass
        // unnoticed without this count: with 3 stored and 2 in the session, it stops here.
        if (gravados.Quantidade() != conjunto.RowCount())
            return QStringLiteral("quantidade de ") + rotulo;
        const QString numero = QLatin1String(kConjuntos[i].numero);
        // One index per list: a maximal RPS holds many thousand rows.
        QHash<int, int> porChave;
        porChave.reserve(gravados.Quantidade());
        for (int r = 0; r < gravados.Quantidade(); ++r)
            porChave.insert(gravados.Valor(r, numero).toInt(), r);
        const int posNumero = conjunto.FieldPosition(numero);
        const QStringList campos = conjunto.Fields();
        for (int r = 0; r < conjunto.RowCount(); ++r) {
            const int chave = conjunto.ValueAt(r, posNumero).toInt();
            const auto achado = porChave.constFind(chave);
            if (achado == porChave.constEnd())
                return QStringLiteral("%1, registro %2 ausente").arg(rotulo).arg(chave);
            // The first differing column ends the check with a text such as "itens, registro 3,
            // campo VALOR_SERVICO".
            for (int c = 0; c < campos.size(); ++c) {
                const QString& campo = campos[c];
                if (!ValoresIguais(conjunto.ValueAt(r, c), gravados.Valor(*achado, campo)))
                    return QStringLiteral("%1, registro %2, campo %3")
                        .arg(rotulo)
                        .arg(chave)
                        .arg(campo);
            }
        }
    }
    return {};
}

// Copies the client's current data into the RPS, then reads it back to prove the copy. Both
// statements run in the save's transaction, so a refusal here also undoes the header and lists.
void TSessaoRPSFireDAC::ConfirmarTomador(int ACodigo) {
    // The client is found through the ID_CLIENTE already stored in the RPS, which is why the
    // header must be written first. The code is passed twice, once for each placeholder. The
    // columns set here and those checked below have to be kept in step.
    const int alterados = FConexao->ExecSQL(
        QStringLiteral(
            "merge into TB_RPS R\r\n"
            "using (select C.* from TBCLIENTE C join TB_RPS X on X.ID_CLIENTE = C.CLI_IDCLIENTE\r\n"
            "       where X.ID_RPS = ?) C on R.ID_RPS = ?\r\n"
            "when matched then update set\r\n"
            "  NFSE_TOMADOR_CNPJCPF = C.CLI_CNPJCPF,\r\n"
            "  NFSE_TOMADOR_INSCR_MUNICIPAL = C.CLI_INSCESTRG,\r\n"
            "  NFSE_TOMADOR_NOME = C.CLI_RAZAOSOCIAL,\r\n"
            "  NFSE_TOMADOR_ENDERECO = C.CLI_ENDERECO,\r\n"
            "  NFSE_TOMADOR_NUMERO = C.CLI_ENDNUMERO,\r\n"
            "  NFSE_TOMADOR_COMPLEMENTO = C.CLI_ENDCOMPLEMENTO,\r\n"
            "  NFSE_TOMADOR_BAIRRO = C.CLI_ENDBAIRRO,\r\n"
            "  NFSE_TOMADOR_CEP = C.CLI_ENDCEP,\r\n"
            "  NFSE_TOMADOR_EMAIL = C.CLI_EMAIL,\r\n"
            "  NFSE_TOMADOR_CIDADE = C.CLI_ENDCIDADE,\r\n"
            "  NFSE_TOMADOR_UF = C.CLI_ENDUF,\r\n"
            "  NFSE_TOMADOR_COD_MUNICIPIO = FN_NFE_CIDADE_IBGE(C.CLI_ENDCIDADE, C.CLI_ENDUF),\r\n"
            "  NFSE_TOMADOR_COD_PAIS = 1058,\r\n"
            "  NFSE_TOMADOR_PAIS = 'BRASIL',\r\n"
            "  NFSE_TOMADOR_TELEFONE = null,\r\n"
            "  NFSE_TOMADOR_EXTERIOR = 'N'"),
        {ACodigo, ACodigo});
    // A missing client, or an RPS without one, matches no row and gives 0, so such an RPS is not
    // saved.
    if (alterados != 1)
        throw ERecusa(msg::kTomadorNaoConfirmado);
    // "is not distinct from" treats two nulls as equal. With "=", a client without a complement or
    // e-mail would make the condition unknown and the count 0.
    const int iguais =
        FConexao
            ->ExecScalar(
                QStringLiteral(
                    "select count(*) from TB_RPS R join TBCLIENTE C on C.CLI_IDCLIENTE = "
                    "R.ID_CLIENTE\r\n"
                    "where R.ID_RPS = ?\r\n"
                    "  and R.NFSE_TOMADOR_CNPJCPF is not distinct from C.CLI_CNPJCPF\r\n"
                    "  and R.NFSE_TOMADOR_INSCR_MUNICIPAL is not distinct from C.CLI_INSCESTRG\r\n"
                    "  and R.NFSE_TOMADOR_NOME is not distinct from C.CLI_RAZAOSOCIAL\r\n"
                    "  and R.NFSE_TOMADOR_ENDERECO is not distinct from C.CLI_ENDERECO\r\n"
                    "  and R.NFSE_TOMADOR_NUMERO is not distinct from C.CLI_ENDNUMERO\r\n"
                    "  and R.NFSE_TOMADOR_COMPLEMENTO is not distinct from C.CLI_ENDCOMPLEMENTO\r\n"
                    "  and R.NFSE_TOMADOR_BAIRRO is not distinct from C.CLI_ENDBAIRRO\r\n"
                    "  and R.NFSE_TOMADOR_CEP is not distinct from C.CLI_ENDCEP\r\n"
                    "  and R.NFSE_TOMADOR_EMAIL is not distinct from C.CLI_EMAIL\r\n"
                    "  and R.NFSE_TOMADOR_CIDADE is not distinct from C.CLI_ENDCIDADE\r\n"
                    "  and R.NFSE_TOMADOR_UF is not distinct from C.CLI_ENDUF\r\n"
                    "  and R.NFSE_TOMADOR_COD_MUNICIPIO is not distinct from\r\n"
                    "      FN_NFE_CIDADE_IBGE(C.CLI_ENDCIDADE, C.CLI_ENDUF)\r\n"
                    "  and R.NFSE_TOMADOR_COD_PAIS = 1058 and R.NFSE_TOMADOR_PAIS = 'BRASIL'\r\n"
                    "  and R.NFSE_TOMADOR_TELEFONE is null and R.NFSE_TOMADOR_EXTERIOR = 'N'"),
                {ACodigo})
            .toInt();
    if (iguais != 1)
        throw ERecusa(msg::kTomadorDiverge);
}

// Performs the whole save and reports the outcome in AResultado instead of throwing standard
// exceptions from its steps. The order is: refusals, lock and comparison, deletes, header, lists,
// taker, read-back, commit.
void TSessaoRPSFireDAC::ExecutarGravacao(TResultadoGravacaoRPS& AResultado) {
    AResultado = {};
    // Declared outside the try block so that the handler can still ask whether the commit had been
    // requested.
    platform::db::WriteTransaction transacao(*FConexao);
    try {
        if (!FAberto || FMestre.RowCount() == 0)
            throw ERecusa(msg::kAbraUmRPS);
        const TLinhaTabelaRPS rps(FMestre, 0);
        // Looks at the values loaded by Abrir. An issue or cancellation made since then is caught
        // by the comparison below, because both columns are part of the header select.
        if (!rps.Valor(QStringLiteral("ID_NFSE")).isNull() ||
            !rps.Valor(QStringLiteral("DTHR_CANCELAMENTO")).isNull())
            throw ERecusa(msg::kSomenteNaoEmitido);
        transacao.Start();
        // A new RPS has no stored row to lock or compare.
        if (FCodigoOriginal > 0) {
            std::array<const CachedTable*, 7> originais;
            for (int i = 0; i < 7; ++i)
                originais[i] = &FConjuntosOriginais[i];
            if (!ConferirGravado(FCodigoOriginal, FMestreOriginal, true, originais).isEmpty())
                throw ERecusa(msg::kMudouEmOutraSessao);
            // A reserved send may already be an NFS-e at the service: its recovery must find
            // the values that were sent.
            if (!FConexao
                     ->ExecScalar(QStringLiteral("select NFSE_ENVIO_PENDENTE from TB_RPS where "
                                                 "ID_RPS = ?"),
                                  {FCodigoOriginal})
                     .isNull())
                throw ERecusa(msg::kEnvioPendente);
        }
        // Holds the plain error text of the last failed write, apart from the longer message given
        // to the user.
        FErroCache.clear();
        try {
            // Deletes run from the last list to the first, so details and adjustments go before
            // the charges and units they belong to.
            for (int i = 6; i >= 0; --i)
                FConjuntos[i].ApplyDeletes(*FConexao);
            // The header goes before the lists because their rows need its key, which exists only
            // after this call for a new RPS.
            FMestre.ApplyWrites(*FConexao);
            // The generated key goes into every child row of a new RPS before its insert.
            const QVariant chave = FMestre.Value(0, QStringLiteral("ID_RPS"));
            for (CachedTable& t : FConjuntos) {
                const int c = t.FieldPosition(QStringLiteral("ID_RPS"));
                for (int r = 0; r < t.RowCount(); ++r)
                    if (t.State(r) == platform::db::RowState::Inserted && t.ValueAt(r, c) != chave)
                        t.SetValue(r, QStringLiteral("ID_RPS"), chave);
                t.ApplyWrites(*FConexao);
            }
        } catch (const std::exception& e) {
            // The error is replaced by a plain DbError, so the lock-conflict message further down
            // applies to conflicts raised outside these writes, such as the locking read.
            FErroCache = platform::db::ErrorText(e);
            throw DbError(msg::kFalhaCache + FErroCache);
        }
        AResultado.Codigo = FMestre.Value(0, QStringLiteral("ID_RPS")).toInt();
        if (AResultado.Codigo < 1)
            throw DbError(msg::kChaveInvalida);
        ConfirmarTomador(AResultado.Codigo);
        std::array<const CachedTable*, 7> atuais;
        for (int i = 0; i < 7; ++i)
            atuais[i] = &FConjuntos[i];
        // Reads within the same transaction, so it sees the rows just written before they are
        // final. A difference still leads to a rollback.
        const QString diferenca = ConferirGravado(AResultado.Codigo, FMestre, false, atuais);
        if (!diferenca.isEmpty())
            throw ERecusa(msg::kDivergem.arg(diferenca));
        if (AntesDeConfirmar())
            AntesDeConfirmar()();
        transacao.Commit();
        // Set only after Commit has returned; an exception from Commit itself goes to the handler.
        AResultado.Estado = TEstadoGravacaoRPS::rpsConfirmado;
    } catch (const std::exception& e) {
        AResultado.Mensagem = platform::db::ErrorText(e);
        // A row held elsewhere fails at once, before anything is written ("nowait").
        if (!transacao.CommitRequested() &&
            dynamic_cast<const platform::db::LockConflictError*>(&e))
            AResultado.Mensagem = msg::kEmUsoEmOutraEstacao;
        // Once the commit has been requested, an error does not prove that it failed: the server
        // may have finished and only the reply been lost. Such a save is reported as
        // indeterminate, not as rejected.
        if (transacao.CommitRequested() ||
            transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate)
            AResultado.Estado = TEstadoGravacaoRPS::rpsIndeterminado;
        else
            AResultado.Estado = TEstadoGravacaoRPS::rpsRejeitado;
        // If the rollback fails too, the state of the database is unknown, so even a rejection
        // becomes indeterminate.
        try {
            if (FConexao->InTransaction())
                FConexao->Rollback();
        } catch (const std::exception& falha) {
            AResultado.Estado = TEstadoGravacaoRPS::rpsIndeterminado;
            AResultado.Mensagem += msg::kFalhaRollback + platform::db::ErrorText(falha);
        }
        if (AResultado.Estado == TEstadoGravacaoRPS::rpsIndeterminado)
            AResultado.Mensagem = msg::kConfiraGravacao + AResultado.Mensagem;
        // A rejected save leaves no row under the generated key, so the code is cleared. An
        // indeterminate one keeps any code it obtained, so that the RPS can be looked up.
        if (AResultado.Estado == TEstadoGravacaoRPS::rpsRejeitado)
            AResultado.Codigo = 0;
        // Leaves before AcceptChanges, so the copies and FCodigoOriginal still describe the state
        // before this attempt.
        return;
    }
    // The data is already committed here. A failure only adds a request to reopen the RPS, and the
    // result remains confirmed.
    try {
        // Clears the pending row states; otherwise the next save of this session would try to
        // insert or update the same rows again.
        FMestre.AcceptChanges();
        for (CachedTable& t : FConjuntos)
            t.AcceptChanges();
        // What is stored now is what a further write of this session compares with.
        FCodigoOriginal = AResultado.Codigo;
        FMestreOriginal = FMestre;
        FConjuntosOriginais = FConjuntos;
    } catch (const std::exception& e) {
        AResultado.Mensagem = msg::kConfirmadaReabra + platform::db::ErrorText(e);
    }
}

// Entry point for saving. It wraps ExecutarGravacao with the block after an unknown outcome and
// releases the connection afterwards in every case that reached the database.
TResultadoGravacaoRPS TSessaoRPSFireDAC::GravarRascunho() {
    TResultadoGravacaoRPS r;
    // Saving again while the first result is unknown could insert the same RPS twice, so nothing
    // is attempted until Abrir has reloaded the stored state.
    if (FConfirmacaoIndeterminada) {
        r.Estado = TEstadoGravacaoRPS::rpsIndeterminado;
        r.Mensagem = msg::kConfiraGravacaoAnterior;
        return r;
    }
    ExecutarGravacao(r);
    FConfirmacaoIndeterminada = r.Estado == TEstadoGravacaoRPS::rpsIndeterminado;
    try {
        // The outcome is settled by now, so a failed close only extends the message and does not
        // alter Estado.
        FConexao->Close();
    } catch (const std::exception& e) {
        r.Mensagem =
            (r.Mensagem + msg::kFalhaLiberarConexao + platform::db::ErrorText(e)).trimmed();
    }
    return r;
}

void TSessaoRPSFireDAC::GravarRascunho(TResultadoGravacaoRPS& AResultado) {
    AResultado = GravarRascunho();
}

}  // namespace nfse
