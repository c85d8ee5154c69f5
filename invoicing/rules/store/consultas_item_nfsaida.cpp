/*
 * Runs the queries behind the items of an outgoing note. Selector lists are copied into memory
 * tables, the Abrir functions hand an open query to the caller, who must check for a row before
 * reading, and the remaining functions return plain answers. Input values are bound as parameters,
 * while the SQL text is put together from constants only. LerGTINPendente and MarcarGTINValidado
 * form a pair: the first gives the barcode and NCM to validate, and the second marks the product
 * if both are still the same.
 */
#include "invoicing/rules/store/consultas_item_nfsaida.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

namespace invoicing {

// The inner joins drop a product that lacks its IPI, PIS or COFINS configuration, while a missing
// TB_IBPT row only leaves the fallback CEST null. The product's own CEST comes first.
// AbrirProdutoTributacaoOpcional rewrites the words "inner join" in this text, so their case and
// spacing must stay as they are.
const QString kSQLProdutoTributacao = QStringLiteral(
    "select distinct TBPRODUTO.PROD_IDPRODUTO, TBPRODUTO.PROD_DESCRICAO,\r\n"
    "  TBPRODUTO.PROD_IDUNIDADE, TBPRODUTO.PROD_VLRCOMPRA, TBPRODUTO.PROD_ICMS,\r\n"
    "  TBPRODUTO.PROD_ATIVO, TBPRODUTO.PROD_BASEICMS, TBPRODUTO.PROD_IDSITTRIBUTARIA,\r\n"
    "  TBPRODUTO.PROD_IDCSTA, TBPRODUTO.PROD_IDCSTB, TBPRODUTO.PROD_CSOSN,\r\n"
    "  TBPRODUTO.PROD_VLRUNITARIO, TBPRODUTO.PROD_CODNCM, TBPRODUTO.PROD_IDTIPOSERVICO,\r\n"
    "  TBPRODUTO.PROD_UTILIZA_NUMSERIE, TBPRODUTO.PROD_CFOP, TBPRODUTO.PROD_PESOLIQUIDO,\r\n"
    "  TBPRODUTO.PROD_PESOBRUTO, COALESCE(TBPRODUTO.PROD_CEST, TB_IBPT.CEST) AS PROD_CEST,\r\n"
    "  TBPRODUTO.PROD_CODANP, TBPRODUTO.PROD_ALIQ_CIDE, TBPRODUTO.PROD_GAS_PGLP,\r\n"
    "  TBPRODUTO.PROD_GAS_PGNN, TBPRODUTO.PROD_GAS_PGNI, TBPRODUTO.PROD_GAS_VPART,\r\n"
    "  TBPRODUTO.PROD_TRIB_GTIN, TBPRODUTO.PROD_TRIB_UNID, TBPRODUTO.PROD_TRIB_QT,\r\n"
    "  TBPRODUTO.CCLASSTRIB,\r\n"
    "  TB_CONFIG_IPI.CST AS IPI_CST, TB_CONFIG_IPI.PC_BC AS IPI_BC,\r\n"
    "  TB_CONFIG_IPI.PC_ALIQUOTA AS IPI_ALIQUOTA,\r\n"
    "  TB_CONFIG_PIS.CST AS PIS_CST, TB_CONFIG_PIS.PC_BC AS PIS_BC,\r\n"
    "  TB_CONFIG_PIS.PC_ALIQUOTA AS PIS_ALIQUOTA, TB_CONFIG_PIS.ID_NATUREZA AS PIS_NATUREZA,\r\n"
    "  TB_CONFIG_COFINS.CST AS COFINS_CST, TB_CONFIG_COFINS.PC_BC AS COFINS_BC,\r\n"
    "  TB_CONFIG_COFINS.PC_ALIQUOTA AS COFINS_ALIQUOTA,\r\n"
    "  TB_CONFIG_COFINS.ID_NATUREZA AS COFINS_NATUREZA\r\n"
    "from TBPRODUTO\r\n"
    "inner join TB_CONFIG_IPI on TB_CONFIG_IPI.ID = TBPRODUTO.PROD_CFG_IPI\r\n"
    "inner join TB_CONFIG_PIS on TB_CONFIG_PIS.ID = TBPRODUTO.PROD_CFG_PIS\r\n"
    "inner join TB_CONFIG_COFINS on TB_CONFIG_COFINS.ID = TBPRODUTO.PROD_CFG_COFINS\r\n"
    "left outer join TB_IBPT on TB_IBPT.CODIGO = TBPRODUTO.PROD_CODNCM\r\n"
    " where TBPRODUTO.PROD_IDPRODUTO = :Produto");

namespace {

// Gives each selector its query. Products are limited to active ones; the CSOSN and ANP lists have
// no "order by", so their order is up to the database.
QString SQLSeletor(TTipoSeletorItemNFSaida tipo) {
    switch (tipo) {
        case TTipoSeletorItemNFSaida::tsiProdutos:
            return QStringLiteral(
                "select PROD_IDPRODUTO, PROD_DESCRICAO from VW_PRODUTO_BUSCA where PROD_ATIVO = "
                "'S' order by PROD_DESCRICAO");
        case TTipoSeletorItemNFSaida::tsiUnidades:
            return QStringLiteral("select * from TBUNIDADE order by UNI_IDUNIDADE");
        case TTipoSeletorItemNFSaida::tsiOrigens:
            return QStringLiteral("select * from TBCSTA order by CSTA_IDCSTA");
        case TTipoSeletorItemNFSaida::tsiCST:
            return QStringLiteral("select * from TBCSTB order by CSTB_IDCSTB");
        case TTipoSeletorItemNFSaida::tsiCSOSN:
            return QStringLiteral("select * from TB_CSOSN");
        case TTipoSeletorItemNFSaida::tsiTiposPIS:
            return QStringLiteral(
                "select ID_TIPO_PIS, DESCRICAO from TB_TIPO_PIS order by ID_TIPO_PIS");
        case TTipoSeletorItemNFSaida::tsiTiposCOFINS:
            return QStringLiteral(
                "select ID_TIPO_COFINS, DESCRICAO from TB_TIPO_COFINS order by ID_TIPO_COFINS");
        case TTipoSeletorItemNFSaida::tsiCodigosANP:
            return QStringLiteral("select ID_CODIGO_ANP from TB_CODIGO_ANP");
    }
    // Reached only if tipo holds a value outside the cases above.
    return QString();
}

// The product's first barcode of multiplier 1 with at least 8 characters.
const QString kPrimeiroGTIN = QStringLiteral(
    "(select first 1 E.EAN_CODEAN from TBEAN E where E.EAN_IDPRODUTO = P.PROD_IDPRODUTO and "
    "E.EAN_MULTIPLICADOR = 1 and char_length(trim(E.EAN_CODEAN)) >= 8 order by E.EAN_CODEAN)");

}  // namespace

void CarregarTabelaMemoria(platform::db::MemoryTable& tabela, const QString& sql,
                           const QVariantList& valores) {
    // Opened before the table is closed, so an error in the query leaves the table's earlier rows
    // in place.
    auto consulta = framework::AbrirConsultaFireDAC(sql, valores);
    tabela.Close();
    tabela.CopyFrom(consulta.Consulta());
}

void CarregarSeletorItemNFSaida(platform::db::MemoryTable& tabela, TTipoSeletorItemNFSaida tipo) {
    CarregarTabelaMemoria(tabela, SQLSeletor(tipo));
}

void CarregarTiposIPI(platform::db::MemoryTable& tabela, bool entrada) {
    // Entries get the codes 00 to 05 and 49, exits 50 to 55 and 99; both keep the two-blank code.
    // The list is joined to the text because one bound parameter stands for a single value, not
    // for a whole "in" list.
    const QString lista = entrada
                              ? QStringLiteral("('  ', '00', '01', '02', '03', '04', '05', '49')")
                              : QStringLiteral("('  ', '50', '51', '52', '53', '54', '55', '99')");
    CarregarTabelaMemoria(tabela, QStringLiteral("select ID_TIPO_IPI, DESCRICAO from TB_TIPO_IPI "
                                                 "where ID_TIPO_IPI in ") +
                                      lista + QStringLiteral(" order by ID_TIPO_IPI"));
}

void CarregarNaturezasReceita(platform::db::MemoryTable& tabela, const QString& cst) {
    // The CST may stand anywhere in the column: "04" becomes "%04%". An empty cst becomes "%%" and
    // brings every row whose CST is not null.
    CarregarTabelaMemoria(
        tabela, QStringLiteral("select * from TB_NATUREZA_RECEITA_PIS_COFINS where CST like :CST"),
        {QLatin1Char('%') + cst + QLatin1Char('%')});
}

bool CFOPTributaIPI(const QString& cfop) {
    // An item without a CFOP yet is answered without a query and without an error.
    if (cfop.trimmed().isEmpty())
        return false;
    auto c = framework::AbrirConsultaFireDAC(
        QStringLiteral("select CFOP_IPI_SOMA_BC_ICMS from TBCFOP where CFOP_IDCFOP = :CFOP"),
        {cfop});
    // An unknown CFOP throws instead of returning false, so a missing record cannot pass for one
    // that leaves IPI out of the ICMS base.
    if (c->Eof())
        throw platform::db::DbError(
            QStringLiteral("CFOPTributaIPI: CFOP não cadastrado \"%1\".").arg(cfop));
    return c->Fields(0).AsString() == QLatin1String("S");
}

// The settings come from the company row with id 1.
framework::TConsultaComConexao AbrirParametrosEmpresaItem() {
    return framework::AbrirConsultaFireDAC(
        QStringLiteral("select EMP_REGIMETRIBUTARIO, EMP_IEST, EMP_PC_CREDITO_ICMS_SN, EMP_UF,\r\n"
                       "  EMP_ABATE_PIS_COFINS_BASEICMS, EMP_CALCULAR_ICMS_DESONERADO,\r\n"
                       "  EMP_COMERCIALIZA_ARMAS_FOGO\r\n"
                       "from TBEMPRESA where EMP_IDEMPRESA = 1"));
}

framework::TConsultaComConexao AbrirDescricaoProduto(int produto) {
    return framework::AbrirConsultaFireDAC(
        QStringLiteral(
            "select PROD_DESCRICAO, PROD_ATIVO from TBPRODUTO where PROD_IDPRODUTO = :Codigo"),
        {produto});
}

// CST 0 is looked up as "00" and 41 as "41"; two is a minimum width, so a longer number is not
// cut.
framework::TConsultaComConexao AbrirCodigoBeneficio(int produto, int cst) {
    // The CST is stored with its two digits.
    return framework::AbrirConsultaFireDAC(
        QStringLiteral("select CBENEF from TB_PRODUTO_CBENEF where ID_PRODUTO = :PRODUTO and "
                       "CST = :CST"),
        {produto, QStringLiteral("%1").arg(cst, 2, 10, QLatin1Char('0'))});
}

// No row means that the product is missing or that one of its three tax configurations is.
framework::TConsultaComConexao AbrirProdutoTributacao(int produto) {
    return framework::AbrirConsultaFireDAC(kSQLProdutoTributacao, {produto});
}

framework::TConsultaComConexao AbrirProdutoTributacaoOpcional(int produto) {
    // Built once, on the first call, from a copy, because replace changes the string it is called
    // on. With all three joins made outer, a product without tax configurations still returns its
    // row, with those columns null.
    static const QString sql =
        QString(kSQLProdutoTributacao)
            .replace(QStringLiteral("inner join"), QStringLiteral("left outer join"));
    return framework::AbrirConsultaFireDAC(sql, {produto});
}

// An empty optional means the product query found no row. A filled one may still hold a query
// without rows, so the caller has to check that as well.
std::optional<framework::TConsultaComConexao> AbrirClasseFiscalItem(int produto, int cfop,
                                                                    const QString& uf) {
    QVariant ncm;
    {
        // The inner block ends the life of the product query before the next one opens; the NCM is
        // copied out first.
        auto p = AbrirProdutoTributacao(produto);
        if (p->Eof())
            return std::nullopt;
        ncm = p->FieldByName(QStringLiteral("PROD_CODNCM")).Value();
    }
    return framework::AbrirConsultaFireDAC(
        QStringLiteral("select * from PR_CLASSE_FISCAL_CONS(:NCM, :CFOP, :UF)"), {ncm, cfop, uf});
}

bool ProdutoUsaNumeroSerie(int produto) {
    auto c = framework::AbrirConsultaFireDAC(
        QStringLiteral(
            "select PROD_UTILIZA_NUMSERIE from TBPRODUTO where PROD_IDPRODUTO = :Produto"),
        {produto});
    // A missing product simply gives false here, unlike the error CFOPTributaIPI raises.
    return !c->Eof() && c->Fields(0).AsString() == QLatin1String("S");
}

bool ProdutoTemGrade(int produto) {
    // Zero and negative ids, as for an item without a product, need no query.
    if (produto <= 0)
        return false;
    // One row is enough, since only its existence matters.
    auto c = framework::AbrirConsultaFireDAC(
        QStringLiteral(
            "select first 1 ID_PRODUTO from TB_PRODUTO_GRADE where ID_PRODUTO = :Produto"),
        {produto});
    return !c->Eof();
}

// Returns the codes in the order the procedure gives them; the vector is empty when nothing
// matches.
std::vector<int> ProcurarCodigosProduto(const QString& referencia) {
    auto c = framework::AbrirConsultaFireDAC(
        QStringLiteral("select PROD_IDPRODUTO from SP_TBPRODUTO_PROCURA(:Referencia, null)"),
        {referencia});
    std::vector<int> codigos;
    for (; !c->Eof(); c->Next())
        codigos.push_back(c->Fields(0).AsInteger());
    return codigos;
}

// True means there is a barcode to validate. A null flag counts as not validated, and a product
// already marked gives no row.
bool LerGTINPendente(int produto, QString& gtin, QString& ncm) {
    // Cleared first, so that a false result for lack of a row does not leave the caller's old
    // values behind.
    gtin.clear();
    ncm.clear();
    auto c = framework::AbrirConsultaFireDAC(
        QStringLiteral("select P.PROD_CODNCM, ") + kPrimeiroGTIN +
            QStringLiteral(" as GTIN from TBPRODUTO P where P.PROD_IDPRODUTO = :Produto and "
                           "coalesce(P.PROD_VALIDOU_GTIN, 'N') <> 'S'"),
        {produto});
    if (c->Eof())
        return false;
    ncm = c->Fields(0).AsString();
    gtin = c->Fields(1).AsString().trimmed();
    // A pending product without a usable barcode also gives false, though ncm is filled by then.
    return !gtin.isEmpty();
}

// Marks the product only if its NCM and first barcode still equal the ones given. If either
// changed in the meantime, no row is updated and LerGTINPendente will offer the product again. An
// empty NCM is bound as null, and "is not distinct from" lets it match a null column, which "="
// never does. The alias must remain P because kPrimeiroGTIN refers to it.
void MarcarGTINValidado(int produto, const QString& gtin, const QString& ncm) {
    const auto conexao = framework::CriarConexaoFireDAC();
    conexao->ExecSQL(QStringLiteral("update TBPRODUTO P set P.PROD_VALIDOU_GTIN = 'S' where "
                                    "P.PROD_IDPRODUTO = :Produto and P.PROD_CODNCM is not "
                                    "distinct from :NCM and trim(") +
                         kPrimeiroGTIN + QStringLiteral(") = :GTIN"),
                     {produto, ncm.isEmpty() ? QVariant() : QVariant(ncm), gtin});
}

void LerAliquotasInternasUF(const QString& uf, platform::base::Currency& aliquotaICMS,
                            platform::base::Currency& aliquotaFCP) {
    // Both rates are zeroed first, so an unknown state yields zero rather than what the caller's
    // variables held.
    aliquotaICMS = aliquotaFCP = platform::base::Currency();
    auto c = framework::AbrirConsultaFireDAC(
        QStringLiteral("select UF_ICMS, UF_FCP from TBUF where UF_IDUF = :UF"), {uf});
    if (c->Eof())
        return;
    aliquotaICMS = c->Fields(0).AsCurrency();
    aliquotaFCP = c->Fields(1).AsCurrency();
}

}  // namespace invoicing
