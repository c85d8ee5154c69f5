/*
 * Holds the one database connection of the generator and does its reading, its preparatory writes
 * and the conversion of column values. The writes come first, each in a transaction of its own;
 * IniciarLeituraGeracao then opens a read-only snapshot, in which Abrir and Contar run SQL looked
 * up by name, and EncerrarLeituraGeracao ends it. The flag lendo_ separates the two phases: while
 * it is set, writes are refused and the other readings join the snapshot, and outside it those
 * readings take a short transaction. Statements prepared in the snapshot are kept in preparadas_
 * and reused, so two openings of the same name share one cursor.
 */
#include "tools/sped/efdicmsipi/store/dtm_conexao.h"

#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

namespace tools::efdicmsipi {

using platform::base::Currency;
using platform::db::Connection;
using platform::db::ConnectionParams;
using platform::db::Isolation;
using platform::db::Query;
using platform::db::TransactionOptions;

namespace {

// One entry of the query table that TextoConsulta searches. The parameter names inside the text
// are part of the contract with the callers, since Parametros binds values by name.
struct ConsultaEfd {
    // Compared exactly, case included, and the first match wins. A name ending in #contagem is the
    // counting form of the list before the suffix, and Contar finds it by building that same name.
    const char* nome;
    // Decoded as Latin-1, so plain ASCII is the simplest content to keep. Unless the list has a
    // #contagem entry, Contar wraps this text in parentheses, so it must remain a single select
    // with no closing semicolon.
    const char* texto;
};

// The generator's queries by name. Most read the procedure named after their record; the
// grouped ones sum the procedure's rows as the record needs them.
constexpr ConsultaEfd kConsultas[] = {
    {"qrReg0000", "select * from SP_SPED_FISCAL_REG_0000"},
    {"qrReg0005", "select * from SP_SPED_FISCAL_REG_0005"},
    {"qrReg0100", "select * from SP_SPED_FISCAL_REG_0100"},
    {"qrReg0150",
     "select * from SP_SPED_FISCAL_REG_0150(:DT_INICIAL, :DT_FINAL, :PAR_NFENTRADA, "
     ":PAR_NFSAIDA, :PAR_NFSAIDA_A1, :PAR_CUPOM, :PAR_SAT, :PAR_NFCE, :PAR_CARTAO)"},
    {"qrReg0190",
     "select * from SP_SPED_FISCAL_REG_0190(:DT_INICIAL, :DT_FINAL, :PAR_NFENTRADA, "
     ":PAR_NFSAIDA, :PAR_NFSAIDA_A1, :PAR_CUPOM, :PAR_SAT, :PAR_NFCE)"},
    {"qrReg0200",
     "select * from SP_SPED_FISCAL_REG_0200(:DT_INICIAL, :DT_FINAL, :PAR_NFENTRADA, "
     ":PAR_NFSAIDA, :PAR_NFSAIDA_A1, :PAR_CUPOM, :PAR_SAT, :PAR_NFCE)"},
    {"qryEmpresa",
     "select EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_INSCESTRG, EMP_ENDERECO, EMP_COMPLEMENTO, "
     "EMP_NUMERO, EMP_BAIRRO, EMP_CIDADE, EMP_CEP, EMP_UF, EMP_FONE, EMP_RESPONSAVEL, "
     "EMP_SPEDPC_TIPOESCRITURACAO, EMP_SPEDPC_SITUACAOESPECIAL, "
     "EMP_SPEDPC_INCIDENCTRIBUPERIODO, EMP_SPEDPC_METODAPROPRCREDCOMUN, "
     "EMP_SPEDPC_TIPOCONTRAPURPERIODO, EMP_SPEDPC_CRITERIOESCRAPURADOT "
     "from TBEMPRESA where EMP_IDEMPRESA = 1"},
    {"qrRegC100",
     "select * from SP_SPED_FISCAL_REG_C100(:DT_INICIAL, :DT_FINAL, :PAR_NFENTRADA, "
     ":PAR_NFSAIDA)"},
    // The row counts of the two large document lists, read without their values.
    {"qrRegC100#contagem",
     "select QUANTIDADE from SP_SPED_FISCAL_CONTAR_C100(:DT_INICIAL, :DT_FINAL, :PAR_NFENTRADA, "
     ":PAR_NFSAIDA)"},
    {"qrRegC100_A1", "select * from SP_SPED_FISCAL_REG_C100_A1(:DT_INICIAL, :DT_FINAL)"},
    {"qrRegC170", "select * from SP_SPED_FISCAL_REG_C170(:ID_NF, :ID_SERIE, :ID_TIPO)"},
    {"qrRegC170_A1", "select * from SP_SPED_FISCAL_REG_C170_A1(:ID_NFENTRADA)"},
    // The lines of the suppliers' notes that C100 lists (the filter of its first branch), by
    // note in C100's order, with their own columns: the generator derives C170 and C190 from
    // them. The index on entry date and entry gives that order without a sort of the period;
    // a note's lines come in any order.
    {"qrRegC170Periodo",
     "select n.NFE_IDNFENTRADA as ID_NF, i.NFEI_IDNFENTRADAITEM, i.NFEI_IDPRODUTO, "
     "i.NFEI_QUANTDIGITADA, i.NFEI_IDUNIDADE, i.NFEI_VLRTOTAL, i.NFEI_VLRDESCONTO, "
     "i.NFEI_IDCSTA, i.NFEI_IDCSTB, i.NFEI_IDCFOP, i.NFEI_ICMS_VBC, i.NFEI_VLRALIQUOTA, "
     "i.NFEI_ICMS_VICMS, i.NFEI_VLRBASEICMSST, i.NFEI_ICMSST_PICMSST, i.NFEI_VLRICMSST, "
     "i.NFEI_VLRIPI, i.NFEI_BASEICMS, i.NFEI_PIS_CST, i.NFEI_PIS_BC, i.NFEI_PIS_ALIQUOTA, "
     "i.NFEI_PIS_VALOR, i.NFEI_COFINS_CST, i.NFEI_COFINS_BC, i.NFEI_COFINS_ALIQUOTA, "
     "i.NFEI_COFINS_VALOR "
     "from TBNFENTRADA n join TBNFENTRADAITEM i on i.NFEI_IDNFENTRADA = n.NFE_IDNFENTRADA "
     "where n.NFE_DTENTRADA between :DT_INICIAL and :DT_FINAL and n.NFE_SITUACAO = 'F' "
     "and coalesce(n.NFE_TPEMITENTE, 'T') <> 'P' and coalesce(n.NFE_SPEDFISCAL, 'S') = 'S' "
     "and n.NFE_IDTIPODOCUMENTO in ('01', '1B', '04', '55') "
     "plan join (n order IDX_TBNFENTRADA_ENTRADA_ID, i index (FK_TBNFENTRADAITEM_NOTA)) "
     "order by n.NFE_DTENTRADA, n.NFE_IDNFENTRADA"},
    // The texts of a C170 line that depend on its product, unit and ICMS situation, as the
    // engine writes them; the generator asks once per distinct value.
    {"qrTextosC170",
     "select left(trim(p.PROD_DESCRICAO), 250) as DESCR_COMPL, "
     "upper(trim(cast(:UNIDADE as varchar(3)))) as UNID, "
     "left(coalesce(cast(cast(:CSTA as integer) as varchar(1)), '0') || "
     "coalesce(trim(cast(:CSTB as varchar(3))), ''), 3) as CST_ICMS "
     "from RDB$DATABASE left join TBPRODUTO p on p.PROD_IDPRODUTO = :ID_PRODUTO"},
    {"qrRegC190Periodo", "select * from SP_SPED_FISCAL_PERIODO_C190(:DT_INICIAL, :DT_FINAL)"},
    {"qrRegC190",
     "select CST_ICMS, CFOP, ALIQ_ICMS, sum(VL_OPR) as VL_OPR, sum(VL_BC_ICMS) as VL_BC_ICMS, "
     "sum(VL_ICMS) as VL_ICMS, sum(VL_BC_ICMS_ST) as VL_BC_ICMS_ST, sum(VL_ICMS_ST) as "
     "VL_ICMS_ST, sum(VL_RED_BC) as VL_RED_BC, sum(VL_IPI) as VL_IPI "
     "from SP_SPED_FISCAL_REG_C190(:PAR_IDNF, :PAR_SERIE, :PAR_ENTRADAS, "
     ":PAR_ENTRADAS_PROPRIA, :PAR_SAIDAS) group by CST_ICMS, CFOP, ALIQ_ICMS"},
    {"qrRegC190_A1", "select * from SP_SPED_FISCAL_REG_C190_A1(:PAR_NFENTRADA)"},
    {"qryRegC100_NFCE",
     "select ID_CPFISCAL, ID_ECF, COD_SIT, NUM_DOC, CHV_NFCE, SER_NFCE, DT_DOC, DT_E_S, "
     "sum(VL_DOC) as VL_DOC, sum(VL_DESC) as VL_DESC, sum(VL_MERC) as VL_MERC, "
     "sum(VL_BC_ICMS) as VL_BC_ICMS, sum(VL_ICMS) as VL_ICMS, sum(VL_PIS) as VL_PIS, "
     "sum(VL_COFINS) as VL_COFINS from SP_SPED_FISCAL_REG_C100_NFCE(:DT_INICIAL, :DT_FINAL) "
     "group by ID_CPFISCAL, ID_ECF, COD_SIT, NUM_DOC, CHV_NFCE, SER_NFCE, DT_DOC, DT_E_S"},
    {"qryRegC190_NFCE", "select * from SP_SPED_FISCAL_REG_C190_NFCE(:PAR_IDCPFISCAL)"},
    // The NFC-e of the period (SP_SPED_FISCAL_REG_C100_NFCE's coupons): their number and the
    // range of their ids, which bounds the two readings below.
    {"qryNFCePeriodo",
     "select count(*) as QUANTIDADE, min(c.CUF_IDCPFISCAL) as ID_MIN, "
     "max(c.CUF_IDCPFISCAL) as ID_MAX from TBCUPOMFISCAL c "
     "where c.DFE_MODELO = 65 and c.CUF_DTEMISSAO >= :DT_INICIAL "
     "and c.CUF_DTEMISSAO < dateadd(1 day to cast(:DT_FINAL as date))"},
    // Those coupons by id, the order C100 lists them in, walking the primary key within the
    // range; their totals come from their lines.
    {"qryRegC100_NFCEPeriodo",
     "select c.CUF_IDCPFISCAL as ID_CPFISCAL, "
     "iif(coalesce(c.CUF_CANCELADO, 'N') = 'S', '02', '00') as COD_SIT, "
     "cast(c.DFE_NUMERO as varchar(9)) as NUM_DOC, trim(c.DFE_CHAVE) as CHV_NFCE, "
     "c.DFE_SERIE as SER_NFCE, cast(c.CUF_DTEMISSAO as date) as DT_DOC, "
     "c.CUF_CANCELADO "
     "from TBCUPOMFISCAL c where c.CUF_IDCPFISCAL between :ID_MIN and :ID_MAX "
     "and c.DFE_MODELO = 65 and c.CUF_DTEMISSAO >= :DT_INICIAL "
     "and c.CUF_DTEMISSAO < dateadd(1 day to cast(:DT_FINAL as date)) "
     "plan (c order PK_TBCUPOMFISCAL) order by c.CUF_IDCPFISCAL"},
    // The non-cancelled lines of those coupons that are not cancelled, by coupon in the same
    // order (a coupon's lines in any order), with their own columns.
    {"qryItensNFCePeriodo",
     "select i.CFI_IDCPFISCAL as ID_CPFISCAL, i.CFI_IDPRODUTO, i.CFOP, i.CFI_VLRTOTAL, "
     "i.CFI_VLRDESCONTO, i.CFI_VLRDESCONTO_RATEIO, i.CFI_VLRACRESCIMO, "
     "i.CFI_VLRACRESCIMO_RATEIO "
     "from TBCUPOMFISCAL c join TBCUPOMFISCALITEM i on i.CFI_IDCPFISCAL = c.CUF_IDCPFISCAL "
     "where c.CUF_IDCPFISCAL between :ID_MIN and :ID_MAX and c.DFE_MODELO = 65 "
     "and c.CUF_DTEMISSAO >= :DT_INICIAL "
     "and c.CUF_DTEMISSAO < dateadd(1 day to cast(:DT_FINAL as date)) "
     "and coalesce(c.CUF_CANCELADO, 'N') <> 'S' and coalesce(i.CFI_CANCELADO, 'N') = 'N' "
     "plan join (c order PK_TBCUPOMFISCAL, i index (PK_TBCUPOMFISCALITEM)) "
     "order by c.CUF_IDCPFISCAL"},
    // What a coupon line takes from its product, as SP_SPED_FISCAL_ITENS_CUPOM reads it: the
    // ICMS situation, the rate, whether the rate applies and the base share.
    {"qryProdutoNFCe",
     "select left(coalesce(cast(p.PROD_IDCSTA as varchar(1)), '0') || "
     "coalesce(trim(p.PROD_IDCSTB), ''), 3) as CST_ICMS, "
     "cast(iif(s.SIT_TRIBUTA = 'S' and coalesce(p.PROD_ICMS, 0) > 0, p.PROD_ICMS, 0) "
     "as numeric(9, 2)) as ALIQ_ICMS, "
     "iif(s.SIT_TRIBUTA = 'S' and coalesce(p.PROD_ICMS, 0) > 0, 'S', 'N') as TRIBUTADO, "
     "cast(coalesce(p.PROD_BASEICMS, 100) as numeric(18, 4)) as BASE_PERC "
     "from RDB$DATABASE left join TBPRODUTO p on p.PROD_IDPRODUTO = :ID_PRODUTO "
     "left join TBSITTRIBUTARIA s on s.SIT_IDSITTRIBUTARIA = p.PROD_IDSITTRIBUTARIA"},
    {"qrRegC400", "select * from SP_SPED_FISCAL_REG_C400(:DATAINI, :DATAFIM)"},
    {"qrRegC405",
     "select * from SP_SPED_FISCAL_REG_C405(:IDECF, :DATAINI, :DATAFIM) order by DT_DOC"},
    {"qrRegC420", "select * from SP_SPED_FISCAL_REG_C420(:ID_REDUCAO)"},
    {"qrRegC425",
     "select * from SP_SPED_FISCAL_REG_C425(:ID_ECF, :ID_TRIB, :DT_INICIAL, :DT_FINAL)"},
    {"qrRegC460", "select * from SP_SPED_FISCAL_REG_C460(:IDECF, :DATAINI, :DATAFIM)"},
    {"qrRegC470", "select * from SP_SPED_FISCAL_REG_C470(:IDECF, :NUM_DOC)"},
    {"qrRegC490",
     "select CST_ICMS, ALIQ_ICMS, ICMS_TIPO, CFOP, sum(VL_OPR) as VL_OPR, sum(VL_BC_ICMS) as "
     "VL_BC_ICMS, sum(VL_ICMS) as VL_ICMS from SP_SPED_FISCAL_REG_C490(:ID_ECF, "
     ":ID_TRIBUTACAO, :DT_INICIAL, :DT_FINAL) group by CST_ICMS, ALIQ_ICMS, ICMS_TIPO, CFOP"},
    {"qrRegC800", "select * from SP_SPED_FISCAL_REG_C800(:DT_INICIAL, :DT_FINAL)"},
    {"qrRegC800CANC", "select * from SP_SPED_FISCAL_REG_C800CANC(:DT_INICIAL, :DT_FINAL)"},
    {"qrRegC850", "select * from SP_SPED_FISCAL_REG_C850(:ID_CPFISCAL)"},
    {"qryRegD100", "select * from SP_SPED_FISCAL_REG_D100(:DT_INICIAL, :DT_FINAL)"},
    {"qryRegD190", "select * from SP_SPED_FISCAL_REG_D190(:PAR_IDNFENTRADA)"},
    {"qrRegE110",
     "select * from SP_SPED_FISCAL_REG_E110(:DT_INICIAL, :DT_FINAL, :PAR_NFENTRADA, "
     ":PAR_NFSAIDA, :PAR_CUPOM, :PAR_CUPOMSAT, :PAR_NFCE)"},
};

// Has no where or order by at its end because Inventarios and Inventario each append their own.
// The total is a sum over the items and is null for an inventory without any. The aliases must
// keep matching the names LerInventario reads.
constexpr const char* kInventarios =
    "select i.INV_IDINVENTARIO, i.INV_SITUACAO, i.INV_DESCRICAO, i.INV_DTINVENTARIO, "
    "i.INV_DTIMPRESSAO, i.INV_REFMES || '/' || i.INV_REFANO as INV_REFERENCIA, "
    "(select sum(it.INVI_VLRTOTAL) from TBINVENTARIOITEM it "
    "where it.INVI_IDINVENTARIO = i.INV_IDINVENTARIO) as INV_VLRTOTAL "
    "from TBINVENTARIO i";

// Options for the readings outside the generation, built once and shared by reference. The values
// are positional, so they must follow the member order of TransactionOptions.
const TransactionOptions& LeituraCurta() {
    static const TransactionOptions opcoes{Isolation::ReadCommitted, true, false, 0, {}};
    return opcoes;
}

// Copies the current row of a query built on kInventarios. The caller must have checked Eof first,
// since nothing here tests that there is a row.
InventarioEfd LerInventario(const Query& q) {
    InventarioEfd i;
    i.id = q.FieldByName(QStringLiteral("INV_IDINVENTARIO")).AsInteger();
    i.situacao = q.FieldByName(QStringLiteral("INV_SITUACAO")).AsString().trimmed();
    i.descricao = q.FieldByName(QStringLiteral("INV_DESCRICAO")).AsString();
    i.dataInventario = q.FieldByName(QStringLiteral("INV_DTINVENTARIO")).AsDate();
    i.dataImpressao = q.FieldByName(QStringLiteral("INV_DTIMPRESSAO")).AsDate();
    i.referencia = q.FieldByName(QStringLiteral("INV_REFERENCIA")).AsString();
    i.valorTotal = q.FieldByName(QStringLiteral("INV_VLRTOTAL")).AsCurrency();
    return i;
}

}  // namespace

// Takes the connection parameters from the installation's configuration and leaves the opening and
// its error handling to the constructor below.
TdtmConexao::TdtmConexao(const framework::TConfigINI& config)
    : TdtmConexao(framework::ParametrosConexaoInstalacao(config)) {}

// The connection is opened here, so an object that exists started out connected. If the opening
// fails the constructor throws and the destructor does not run.
TdtmConexao::TdtmConexao(const ConnectionParams& params)
    : conexao_(std::make_unique<Connection>(params)) {
    // No reconnection behind the generator's back: a dropped link fails the step it cut.
    conexao_->SetAutoReconnect(false);
    // Applies to the transactions that are started without options of their own; LerCurto and
    // IniciarLeituraGeracao pass theirs explicitly.
    conexao_->SetDefaultTransactionOptions(LeituraCurta());
    try {
        conexao_->Open();
    } catch (const platform::base::EErro& e) {
        // Turns the library's error into the type this module's callers catch, keeping the
        // original message after the fixed prefix.
        throw EConexaoEfd(kMensagemFalhaConexao + e.Mensagem());
    }
}

TdtmConexao::~TdtmConexao() {
    // The kept statements were created on this connection, so they go before the transaction is
    // ended and the connection is destroyed.
    preparadas_.clear();
    // A transaction still open here is one that nobody finished, such as a generation reading
    // without its EncerrarLeituraGeracao. It is undone and never committed.
    if (conexao_->InTransaction()) {
        conexao_->Rollback();
    }
}

// Runs a reading and returns its result by value. The callback must return something, because the
// result is stored before the commit, and it must copy the rows out: its local Query is gone by
// the time the transaction ends.
template <typename F>
auto TdtmConexao::LerCurto(F&& ler) {
    // Inside a transaction the reading joins it and leaves its end to whoever opened it. During
    // the generation this makes the reading see the same snapshot as Abrir; committing here would
    // end that snapshot halfway.
    if (lendo_ || conexao_->InTransaction()) {
        return ler();
    }
    conexao_->StartTransaction(LeituraCurta());
    try {
        auto resultado = ler();
        conexao_->Commit();
        return resultado;
    } catch (...) {
        // Ends the short transaction before the error goes on, so that the next call does not find
        // it open and join it by mistake.
        conexao_->Rollback();
        throw;
    }
}

// Runs one write step as a single transaction, so that its statements are confirmed together.
// Returning early from the callback still leads to the commit; only an exception prevents it.
template <typename F>
void TdtmConexao::GravarCurto(F&& gravar) {
    // The snapshot is read-only and holds this connection's transaction. Data written after it
    // began would not appear in it either, so preparation has to finish before
    // IniciarLeituraGeracao.
    if (lendo_) {
        throw platform::base::EErro(
            QStringLiteral("Os dados não podem ser preparados durante a leitura da geração."));
    }
    platform::db::WriteTransaction transacao(*conexao_);
    transacao.Start();
    try {
        gravar();
        transacao.Commit();
    } catch (const std::exception& e) {
        // When the link drops during the commit, the server may or may not have recorded it. That
        // case gets its own exception type so that the caller does not report a plain failure; any
        // other error is rethrown with its original type.
        if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate) {
            throw EResultadoIndeterminadoEfd(
                QStringLiteral("A conexão com o banco de dados caiu durante a confirmação da "
                               "preparação dos dados; não é possível saber se ela foi gravada. "
                               "Gere o arquivo novamente."));
        }
        throw;
    }
}

// Lets a caller supply its own preparation statements under the rules of GravarCurto. The callback
// receives the connection with the transaction already started and must not commit or roll it back
// itself.
void TdtmConexao::GravarPreparacao(const std::function<void(Connection&)>& gravar) {
    GravarCurto([&] { gravar(*conexao_); });
}

// Stops at the first ECF that has Z reductions in the period but no register in TBEMPRESAECF. The
// left join keeps such reductions and coalesce turns the missing register into 0, which is what
// the loop tests. Both end dates are included, since the emission is cut to its date.
void TdtmConexao::CheckMovimentoECF(const QDate& dataInicial, const QDate& dataFinal) {
    LerCurto([&] {
        Query q(*conexao_);
        q.SetSQL(QStringLiteral(
            "select distinct r.RDZ_NUMSEQUENCIA, coalesce(e.ECF_SEQUENCIAL, 0) as ECF_SEQUENCIAL "
            "from TBREDUCAOZ r left join TBEMPRESAECF e on e.ECF_SEQUENCIAL = r.RDZ_NUMSEQUENCIA "
            "where cast(r.RDZ_DTEMISSAO as date) between :I and :F"));
        q.ParamByName(QStringLiteral("I")).SetAsDate(dataInicial);
        q.ParamByName(QStringLiteral("F")).SetAsDate(dataFinal);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const int sequencia = q.FieldByName(QStringLiteral("RDZ_NUMSEQUENCIA")).AsInteger();
            if (q.FieldByName(QStringLiteral("ECF_SEQUENCIAL")).AsInteger() == 0) {
                q.Close();
                throw EEcfNaoCadastrado(
                    QStringLiteral("ECF %1 não foi cadastrado para esta Empresa, favor contactar "
                                   "o suporte técnico!")
                        .arg(sequencia));
            }
        }
        q.Close();
        // The value is not used; LerCurto needs the callback to return something.
        return 0;
    });
}

QList<InventarioEfd> TdtmConexao::Inventarios() {
    return LerCurto([&] {
        QList<InventarioEfd> lista;
        Query q(*conexao_);
        // Ordering by id gives the list the same sequence at every call.
        q.Open(QString::fromLatin1(kInventarios) + QStringLiteral(" order by i.INV_IDINVENTARIO"));
        for (; !q.Eof(); q.Next()) {
            lista.append(LerInventario(q));
        }
        return lista;
    });
}

// Returns no value when the id does not exist, so a caller can tell that from an inventory with
// empty fields.
std::optional<InventarioEfd> TdtmConexao::Inventario(int idInventario) {
    // The return type is spelled out because the two returns, nullopt and InventarioEfd, have
    // different types and could not be deduced as one.
    return LerCurto([&]() -> std::optional<InventarioEfd> {
        Query q(*conexao_);
        q.Open(QString::fromLatin1(kInventarios) +
                   QStringLiteral(" where i.INV_IDINVENTARIO = :INV_IDINVENTARIO"),
               {idInventario});
        if (q.Eof()) {
            return std::nullopt;
        }
        return LerInventario(q);
    });
}

// Quantities and values come from the inventory line, while NCM, unit, base percentage and rate
// come from the product as registered at the time of reading. The inner join leaves out a line
// whose product no longer exists. In the CST each half may be missing without voiding the other: 0
// and 60 give 060.
QList<ItemInventarioEfd> TdtmConexao::ItensInventario(int idInventario) {
    return LerCurto([&] {
        QList<ItemInventarioEfd> itens;
        Query q(*conexao_);
        q.Open(QStringLiteral(
                   "select it.INVI_IDPRODUTO, p.PROD_CODNCM, p.PROD_DESCRICAO, "
                   "coalesce(cast(p.PROD_IDCSTA as varchar(6)), '') || coalesce(p.PROD_IDCSTB, '') "
                   "as CST, "
                   "p.PROD_BASEICMS, p.PROD_ICMS, it.INVI_IDSITTRIBUTARIA, it.INVI_VLRICMS, "
                   "p.PROD_IDUNIDADE, it.INVI_QUANTIDADE, it.INVI_VLRUNITARIO, "
                   "it.INVI_VLRTOTAL from TBINVENTARIOITEM it "
                   "join TBPRODUTO p on p.PROD_IDPRODUTO = it.INVI_IDPRODUTO "
                   "where it.INVI_IDINVENTARIO = :INV_IDINVENTARIO order by p.PROD_DESCRICAO"),
               {idInventario});
        for (; !q.Eof(); q.Next()) {
            ItemInventarioEfd i;
            i.idProduto = q.FieldByName(QStringLiteral("INVI_IDPRODUTO")).AsInteger();
            i.ncm = q.FieldByName(QStringLiteral("PROD_CODNCM")).AsString().trimmed();
            i.descricao = q.FieldByName(QStringLiteral("PROD_DESCRICAO")).AsString();
            i.cst = q.FieldByName(QStringLiteral("CST")).AsString().trimmed();
            i.baseIcmsPercentual = q.FieldByName(QStringLiteral("PROD_BASEICMS")).AsCurrency();
            i.aliquotaIcms = q.FieldByName(QStringLiteral("PROD_ICMS")).AsCurrency();
            i.situacaoTributaria =
                q.FieldByName(QStringLiteral("INVI_IDSITTRIBUTARIA")).AsString().trimmed();
            i.valorIcmsItem = q.FieldByName(QStringLiteral("INVI_VLRICMS")).AsCurrency();
            i.unidade = q.FieldByName(QStringLiteral("PROD_IDUNIDADE")).AsString().trimmed();
            i.quantidade = q.FieldByName(QStringLiteral("INVI_QUANTIDADE")).AsCurrency();
            i.valorUnitario = q.FieldByName(QStringLiteral("INVI_VLRUNITARIO")).AsCurrency();
            i.valorTotal = q.FieldByName(QStringLiteral("INVI_VLRTOTAL")).AsCurrency();
            // Base and ICMS with six decimals, from the exact four-decimal inputs.
            const double base = static_cast<double>(i.valorUnitario.Raw()) *
                                static_cast<double>(i.baseIcmsPercentual.Raw()) / 1e10;
            i.valorBaseIcms = std::round(base * 1e6) / 1e6;
            // Starts from the base already rounded, so the two stored figures agree with each
            // other. With the base 1.110989 and a rate of 18 the product is 0.19997802, kept as
            // 0.199978.
            i.valorIcms = std::round(i.valorBaseIcms * i.aliquotaIcms.ToDouble() / 100 * 1e6) / 1e6;
            itens.append(i);
        }
        return itens;
    });
}

// Replaces the product list in TBSPEDFISCAL_INVENTARIO with the products of one inventory.
// Deletion and insertion share a transaction, so a failed insertion does not leave the table
// confirmed as empty. A product that appears on several lines is stored once.
void TdtmConexao::PrepararInventarioSped(int idInventario) {
    GravarCurto([&] {
        conexao_->ExecSQL(QStringLiteral("delete from TBSPEDFISCAL_INVENTARIO"));
        // Zero means no inventory: the return leaves only the callback, so the deletion above is
        // still committed and the table stays empty.
        if (idInventario == 0) {
            return;
        }
        conexao_->ExecSQL(
            QStringLiteral("insert into TBSPEDFISCAL_INVENTARIO (ID_PRODUTO) "
                           "select distinct INVI_IDPRODUTO from TBINVENTARIOITEM "
                           "where INVI_IDINVENTARIO = ? and INVI_IDPRODUTO is not null"),
            {idInventario});
    });
}

// Reads back the list that PrepararInventarioSped stored. An empty result is normal after a
// preparation with id 0.
QList<int> TdtmConexao::ProdutosInventarioSped() {
    return LerCurto([&] {
        QList<int> ids;
        Query q(*conexao_);
        q.Open(
            QStringLiteral("select ID_PRODUTO from TBSPEDFISCAL_INVENTARIO order by ID_PRODUTO"));
        for (; !q.Eof(); q.Next()) {
            ids.append(q.Fields(0).AsInteger());
        }
        return ids;
    });
}

// Lists the coupons with a surcharge or discount above zero, each with the amount to spread and
// the sum of its non-cancelled lines. That sum is null for a coupon without such lines. The
// discount list takes only coupons marked N as cancelled; the surcharge list has no such filter.
QList<CupomRateioEfd> TdtmConexao::CuponsParaRateio(TipoRateioCupom tipo, const QDate& inicio,
                                                    const QDate& fim) {
    const bool acrescimo = tipo == TipoRateioCupom::Acrescimo;
    // A column name cannot be a bound parameter, so it is placed in the text; it comes only from
    // these two literals. The dates are bound as values.
    const QString coluna =
        acrescimo ? QStringLiteral("CUF_VLRACRESCIMO") : QStringLiteral("CUF_VLRDESCONTO");
    const QString sql =
        QStringLiteral(
            "select c.CUF_IDCPFISCAL, c.%1 as VALOR, "
            "(select sum(i.CFI_VLRTOTAL) from TBCUPOMFISCALITEM i "
            "where i.CFI_IDCPFISCAL = c.CUF_IDCPFISCAL and i.CFI_CANCELADO = 'N') "
            "as CUF_VLRTOTAL from TBCUPOMFISCAL c where c.%1 > 0 "
            "and cast(c.CUF_DTEMISSAO as date) between :I and :F%2 "
            "order by c.CUF_IDCPFISCAL")
            .arg(coluna, acrescimo ? QString() : QStringLiteral(" and c.CUF_CANCELADO = 'N'"));
    return LerCurto([&] {
        QList<CupomRateioEfd> cupons;
        Query q(*conexao_);
        q.Open(sql, {inicio, fim});
        for (; !q.Eof(); q.Next()) {
            // Read by position, so the order of the selected columns must match that of the
            // members of CupomRateioEfd: id, value, total.
            cupons.append(
                {q.Fields(0).AsLargeInt(), q.Fields(1).AsCurrency(), q.Fields(2).AsCurrency()});
        }
        return cupons;
    });
}

// Uses the same cancellation filter as the total in CuponsParaRateio, so the lines returned here
// add up to that total. The order by item makes the sequence repeatable, which matters if a
// rounding remainder is given to a particular line.
QList<ItemCupomEfd> TdtmConexao::ItensParaRateio(qint64 idCupom) {
    return LerCurto([&] {
        QList<ItemCupomEfd> itens;
        Query q(*conexao_);
        q.Open(QStringLiteral("select CFI_IDCPFISCAL, CFI_IDITEM, CFI_VLRTOTAL "
                              "from TBCUPOMFISCALITEM where CFI_IDCPFISCAL = :CUF_IDCPFISCAL "
                              "and CFI_CANCELADO = 'N' order by CFI_IDITEM"),
               {idCupom});
        for (; !q.Eof(); q.Next()) {
            itens.append(
                {q.Fields(0).AsLargeInt(), q.Fields(1).AsInteger(), q.Fields(2).AsCurrency()});
        }
        return itens;
    });
}

// Stores the share of each line, found by coupon and item id. All the shares go in one
// transaction, so a coupon is not left partly spread. Running it again overwrites the earlier
// shares, and an empty list changes no row.
void TdtmConexao::GravarRateio(TipoRateioCupom tipo,
                               const QList<std::pair<ItemCupomEfd, Currency>>& partes) {
    const QString sql = tipo == TipoRateioCupom::Acrescimo
                            ? QStringLiteral(
                                  "update TBCUPOMFISCALITEM set CFI_VLRACRESCIMO_RATEIO = "
                                  ":CFI_VLRACRESCIMO_RATEIO where CFI_IDCPFISCAL = :CFI_IDCPFISCAL "
                                  "and CFI_IDITEM = :CFI_IDITEM")
                            : QStringLiteral(
                                  "update TBCUPOMFISCALITEM set CFI_VLRDESCONTO_RATEIO = "
                                  ":CFI_VLRDESCONTO_RATEIO where CFI_IDCPFISCAL = :CFI_IDCPFISCAL "
                                  "and CFI_IDITEM = :CFI_IDITEM");
    GravarCurto([&] {
        Query q(*conexao_);
        q.SetSQL(sql);
        // Prepared once and run for each share, which spares the server from parsing the same
        // update for every line.
        q.Prepare();
        for (const auto& [item, parte] : partes) {
            // The values follow the order of the parameters in the text: share, coupon, item. The
            // share is wrapped as a Currency so that it does not pass through a double.
            q.SetParamValues({QVariant::fromValue(parte), item.idCupom, item.idItem});
            q.ExecSQL();
        }
    });
}

// Opens the transaction in which the whole file is read, so that its records agree even if other
// users keep working. A second call while reading does nothing and keeps the current snapshot.
void TdtmConexao::IniciarLeituraGeracao() {
    if (lendo_) {
        return;
    }
    preparadas_.clear();
    TransactionOptions snapshot;
    snapshot.isolation = Isolation::Snapshot;
    snapshot.readOnly = true;
    snapshot.wait = false;
    conexao_->StartTransaction(snapshot);
    // Set only after the transaction has started; if the start fails, writes and short readings
    // keep working as before.
    lendo_ = true;
}

// Frees the statements before ending the transaction they ran in, which invalidates every Query
// reference that Abrir returned. Nothing was written, so a rollback loses nothing. It may be
// called without a reading in progress.
void TdtmConexao::EncerrarLeituraGeracao() {
    preparadas_.clear();
    if (lendo_ && conexao_->InTransaction()) {
        conexao_->Rollback();
    }
    lendo_ = false;
}

// Returns an empty text for an unknown name. Abrir and Contar treat that as an error for the list
// itself, while Contar also uses it to find out whether a counting query exists.
QString TdtmConexao::TextoConsulta(const QString& consulta) {
    for (const ConsultaEfd& c : kConsultas) {
        if (consulta == QLatin1String(c.nome)) {
            return QString::fromLatin1(c.texto);
        }
    }
    return {};
}

// Returns the statement kept under the key, preparing it at first use. On a later call the text is
// not compared, so a key must always come with the same text.
Query& TdtmConexao::Preparada(const QString& chave, const QString& texto) {
    if (!lendo_) {
        throw platform::base::EErro(
            QStringLiteral("A leitura da geração não foi iniciada (%1).").arg(chave));
    }
    for (auto& [nome, preparada] : preparadas_) {
        if (nome == chave) {
            return *preparada;
        }
    }
    auto nova = std::make_unique<Query>(*conexao_);
    nova->SetSQL(texto);
    nova->Prepare();
    Query& q = *nova;
    // Stored only once prepared, so a text that fails is tried afresh next time. The Query lives
    // on the heap, and the reference taken above stays valid when it is moved in and when the list
    // grows.
    preparadas_.emplace_back(chave, std::move(nova));
    return q;
}

void TdtmConexao::Parametros(Query& q, const QList<ParametroEfd>& parametros) {
    // The statement may still have its cursor open from an earlier run, and the new values are for
    // the next opening.
    q.Close();
    // A parameter not given is null at every run, never the value of an earlier run.
    for (const QString& nome : q.ParamNames()) {
        q.ParamByName(nome).SetValue(QVariant());
    }
    for (const auto& [nome, valor] : parametros) {
        q.ParamByName(nome).SetValue(valor);
    }
}

// Returns a query positioned at its result, owned by this object. Opening the same name again
// closes that cursor and restarts it, so a loop over one list may open other names inside it but
// not its own.
Query& TdtmConexao::Abrir(const QString& consulta, const QList<ParametroEfd>& parametros) {
    const QString texto = TextoConsulta(consulta);
    if (texto.isEmpty()) {
        throw platform::base::EErro(
            QStringLiteral("Consulta desconhecida do gerador: %1.").arg(consulta));
    }
    Query& q = Preparada(consulta, texto);
    Parametros(q, parametros);
    q.Open();
    return q;
}

// Counts the rows the list would give with the same parameters, so both forms of a list must
// accept the same names.
int TdtmConexao::Contar(const QString& consulta, const QList<ParametroEfd>& parametros) {
    const QString texto = TextoConsulta(consulta);
    if (texto.isEmpty()) {
        throw platform::base::EErro(
            QStringLiteral("Consulta desconhecida do gerador: %1.").arg(consulta));
    }
    // A list with a counting query of its own is counted by it; any other by reading it.
    const QString chave = consulta + QStringLiteral("#contagem");
    const QString contagem = TextoConsulta(chave);
    // qrRegC100 finds its own counting entry. qrRegC400 has none and becomes a count over its
    // whole text as a derived table, which makes the server produce all of its rows.
    Query& q = Preparada(chave, contagem.isEmpty() ? QStringLiteral("select count(*) from (") +
                                                         texto + QStringLiteral(") x")
                                                   : contagem);
    Parametros(q, parametros);
    q.Open();
    const int n = q.Eof() ? 0 : q.Fields(0).AsInteger();
    q.Close();
    return n;
}

// Tests a range with both ends included, choosing the comparison by type: dates, then numbers,
// then text. A null in any of the three gives false, so an absent limit does not mean an open
// range.
bool ValorEntre(const QVariant& valor, const QVariant& minimo, const QVariant& maximo) {
    if (valor.isNull() || minimo.isNull() || maximo.isNull() || !valor.isValid() ||
        !minimo.isValid() || !maximo.isValid()) {
        return false;
    }
    const auto ehData = [](const QVariant& v) {
        return v.metaType().id() == QMetaType::QDate || v.metaType().id() == QMetaType::QDateTime;
    };
    if (ehData(valor) && ehData(minimo) && ehData(maximo)) {
        // A plain date counts as its midnight when it is compared with a value that has a time.
        const QDateTime v = valor.toDateTime();
        return v >= minimo.toDateTime() && v <= maximo.toDateTime();
    }
    const auto numero = [](const QVariant& v, double& saida) {
        // Currency is a type of the platform, so it is read through its own conversion and can be
        // compared with integers and doubles.
        if (v.metaType() == QMetaType::fromType<Currency>()) {
            saida = v.value<Currency>().ToDouble();
            return true;
        }
        bool ok = false;
        saida = v.toDouble(&ok);
        // Text made of digits is refused as a number on purpose, which sends codes to the text
        // comparison below.
        return ok && v.metaType().id() != QMetaType::QString;
    };
    double v = 0;
    double a = 0;
    double b = 0;
    if (numero(valor, v) && numero(minimo, a) && numero(maximo, b)) {
        return v >= a && v <= b;
    }
    // Compares character by character: 5102 lies between 5000 and 5999, but 10 comes before 9.
    // Codes therefore need equal lengths to follow numeric order. Mixed types, such as a number
    // with text limits, also end here.
    const QString t = valor.toString();
    return t >= minimo.toString() && t <= maximo.toString();
}

QString ValorParaTexto(const QVariant& valor) {
    if (valor.isNull() || !valor.isValid()) {
        return {};
    }
    if (valor.metaType() == QMetaType::fromType<Currency>()) {
        // Drops the trailing zeros, and the comma too when no decimal remains: 10,5000 becomes
        // 10,5 and 10,0000 becomes 10. The zeros of the whole part stay, because the match must
        // reach the end of the text and the comma stands in between.
        return valor.value<Currency>().ToString(4).remove(
            QRegularExpression(QStringLiteral(",?0+$")));
    }
    return valor.toString();
}

// Converts a column or parameter value of any type to Currency. Null and unreadable text both give
// the default value, so the caller cannot tell them apart from the result.
Currency ValorParaMoeda(const QVariant& valor) {
    if (valor.isNull() || !valor.isValid()) {
        return {};
    }
    if (valor.metaType() == QMetaType::fromType<Currency>()) {
        return valor.value<Currency>();
    }
    switch (valor.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Short:
            // Whole numbers skip the double conversion, which could not hold every 64-bit value
            // exactly.
            return Currency::FromInt(valor.toLongLong());
        case QMetaType::Double:
        case QMetaType::Float:
            return Currency::FromDoubleBankers(valor.toDouble());
        default:
            break;
    }
    // Brazilian form: the points group thousands and the comma is the decimal separator.
    QString texto = valor.toString().trimmed();
    // The text 1.234,56 reaches Parse as 1234,56. Numeric types were handled above, so their
    // decimal point is never lost here.
    texto.remove(QChar('.'));
    // A second comma cannot belong to one number, so 1,2,3 gives the default value.
    if (texto.count(QChar(',')) > 1) {
        return {};
    }
    return Currency::Parse(texto).value_or(Currency());
}

// Reads the value through its text form, so the number 12 and the text 12 surrounded by spaces
// give the same result. Null, a fraction such as 12.5, other text and a number beyond the int
// range give 0, which is also the result of a real zero.
int ValorParaInteiro(const QVariant& valor) {
    if (valor.isNull() || !valor.isValid()) {
        return 0;
    }
    bool ok = false;
    const int n = valor.toString().trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Gives the capital of one letter from fixed tables, whatever the locale. Digits, signs, capitals
// and letters outside the tables come back unchanged.
QChar LetraMaiuscula(QChar letra) {
    // The two strings are parallel: the position found in the first is read in the second. A
    // letter added to one needs its pair at the same position in the other.
    static const QString minusculas = QStringLiteral("áéíóúàèìòùâêîôûäëïöüãõñç");
    static const QString maiusculas = QStringLiteral("ÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇ");
    const qsizetype i = minusculas.indexOf(letra);
    if (i >= 0) {
        return maiusculas.at(i);
    }
    if (letra >= QChar('a') && letra <= QChar('z')) {
        // Shifts within the ASCII alphabet: c is 99, less 97 plus 65 gives 67, which is C.
        return QChar(letra.unicode() - 'a' + 'A');
    }
    return letra;
}

}  // namespace tools::efdicmsipi
