/*
 * Reads the data of one outgoing invoice from the database into plain structs from which the
 * electronic invoice is filled. The object keeps one connection with a read-only snapshot
 * transaction open from construction to destruction, so the header, items, payments and tax rows
 * it returns agree with each other. Most readers take the same path: they pass SQL text and values
 * to Impl::Abrir, which prepares or reuses a statement, and then copy rows through the small
 * column helpers. The readers can be called in whatever order suits the caller. Two lookups work
 * outside the snapshot: the product reference code and the product grade test. Nothing is locked,
 * so one object serves one thread at a time.
 */
#include "invoicing/filling/store/leitura_emissao_nfe.h"

#include <QSet>
#include <map>

#include "framework/startup/store/dtm_conn.h"
#include "invoicing/rules/core/referencias.h"
#include "invoicing/rules/store/referencias_nfsaida.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/transaction_options.h"
#include "products/search/store/busca_produto.h"

namespace invoicing {

using platform::db::Field;
using platform::db::FieldType;
using platform::db::Query;

namespace {

// Finds a column of the current row by name. The result is a reference to a field held by the
// query, so the helpers below read it at once and never keep it past the next move of the cursor.
const Field& Campo(const Query& q, const char* coluna) {
    return q.FieldByName(QString::fromLatin1(coluna));
}

// A whole number, also from a text column ("01" gives 1); 0 for null or a text that is not a
// number.
int Int(const Query& q, const char* coluna) {
    const Field& f = Campo(q, coluna);
    if (f.IsNull())
        return 0;
    // The column type decides the conversion, because codes such as tax situations may be stored
    // as text or as a number, and callers use the same helper for both.
    switch (f.Type()) {
        case FieldType::Char:
        case FieldType::VarChar:
        case FieldType::TextBlob: {
            bool ok = false;
            // Trimming comes first so that the padding of a fixed-width CHAR column does not
            // matter: "01 " gives 1. Text with other characters in it, an empty text or a number
            // too large for an int leaves ok false, and the result is then 0.
            const int v = f.AsString().trimmed().toInt(&ok);
            return ok ? v : 0;
        }
        default:
            return f.AsInteger();
    }
}

// Makes no null test of its own, so the returned text does not tell a reader whether the column
// was null. Where that matters, as in LerItens and LerServicosRTC, the caller asks the field's
// IsNull directly.
QString Txt(const Query& q, const char* coluna) {
    return Campo(q, coluna).AsString();
}

// Used for amounts, quantities and most rates. Like Txt it has no null test, so LerMonoProprio
// records separately which rates were really filled in.
Currency Cur(const Query& q, const char* coluna) {
    return Campo(q, coluna).AsCurrency();
}

// Floating-point counterpart of Cur. Which of the two is used follows the type of the target
// field, and a few columns are read through both.
double Dbl(const Query& q, const char* coluna) {
    return Campo(q, coluna).AsFloat();
}

// Turns a date or a timestamp column into a TDateTime, with 0 standing for null. Callers must
// treat 0 as "no date" and not print it as a day.
TDateTime Data(const Query& q, const char* coluna) {
    const Field& f = Campo(q, coluna);
    if (f.IsNull())
        return 0;
    // A DATE column has no time part and needs its own conversion; whatever is not a DATE is read
    // as a timestamp and keeps its time.
    if (f.Type() == FieldType::Date)
        return platform::base::DateToTDateTime(f.AsDate());
    return platform::base::DateTimeToTDateTime(f.AsDateTime());
}

// A time of day as the fraction of a day.
TDateTime Hora(const Query& q, const char* coluna) {
    const Field& f = Campo(q, coluna);
    if (f.IsNull())
        return 0;
    // A day has 86,400,000 milliseconds, so 06:00 is 21,600,000 / 86,400,000 = 0.25 and 18:00 is
    // 0.75. Midnight gives 0, the same value as a null column.
    return f.AsTime().msecsSinceStartOfDay() / 86400000.0;
}

}  // namespace

// Holds the connections and the statements made on them. Members are destroyed in reverse order of
// declaration, so each statement goes before the connection it was built on; keep every connection
// declared above its statements.
struct TLeituraEmissaoNFe::Impl {
    // The snapshot connection, opened by the constructor. Every statement in consultas runs on it.
    std::unique_ptr<platform::db::Connection> conexao;
    // One statement per text, prepared at its first use and reused for every later row.
    std::map<QString, std::unique_ptr<Query>> consultas;
    // The reads outside the snapshot (a product's grade): one read-committed connection and
    // one prepared statement for every line, opened at the first of them.
    std::unique_ptr<platform::db::Connection> avulsa;
    // Also serves as the mark that the second connection has been set up: ProdutoPossuiGrade tests
    // this pointer and not avulsa.
    std::unique_ptr<Query> grade;

    // Runs a statement on the snapshot connection and returns it placed on its first row, or at
    // Eof when there is none. The text is the cache key, so values must go in as parameters;
    // building them into the text would add a new prepared statement for each value. The returned
    // reference stays usable until the next call with the same text, which closes and reruns that
    // same cursor.
    Query& Abrir(const QString& sql, const QVariantList& valores) {
        // The index operator creates an empty slot for a text not seen before. The new statement
        // is moved into the slot only after Prepare succeeds, so if Prepare throws, the slot stays
        // null and the next call with this text starts again.
        auto& q = consultas[sql];
        if (!q) {
            auto nova = std::make_unique<Query>(*conexao);
            nova->SetSQL(sql);
            nova->Prepare();
            q = std::move(nova);
        }
        // Readers of a single row return without closing their cursor, so a reused statement may
        // still be open here. It has to be closed before it gets new values and runs again.
        if (q->Active())
            q->Close();
        // Values are matched by position and not by name. The order of each caller's list must
        // therefore follow the order in which the parameters first appear in its SQL.
        q->SetParamValues(valores);
        q->Open();
        return *q;
    }
};

// Connects and starts the transaction at once, so construction can throw. The connection
// definition is kept because the two lookups outside the snapshot need it later.
TLeituraEmissaoNFe::TLeituraEmissaoNFe(const TIdentidadeNFSaida& nota,
                                       const QString& definicaoConexao)
    : FNota(nota), FDefinicao(definicaoConexao), d_(std::make_unique<Impl>()) {
    d_->conexao = framework::CriarConexaoFireDAC(FDefinicao);
    platform::db::TransactionOptions leitura;
    // Snapshot isolation shows every statement the data as committed when the transaction began.
    // If another user changes the invoice between LerCabecalho and LerItens, the totals and the
    // items still belong to the same state.
    leitura.isolation = platform::db::Isolation::Snapshot;
    leitura.readOnly = true;
    d_->conexao->StartTransaction(leitura);
}

// The snapshot is only read: closing the connection ends it without a commit.
TLeituraEmissaoNFe::~TLeituraEmissaoNFe() {
    // The statements are released first, so no cursor is still open on the connection when its
    // transaction is rolled back.
    d_->consultas.clear();
    // An exception leaving a destructor would end the program, so a failed rollback, for example
    // on a lost connection, is swallowed. No data is lost by that, since the transaction was
    // read-only.
    try {
        if (d_->conexao->InTransaction())
            d_->conexao->Rollback();
    } catch (...) {
    }
}

TIdentidadeNFSaida TLeituraEmissaoNFe::Identidade() const {
    return FNota;
}

// Copies the first row of the header procedure, which carries the invoice, the company, the
// customer, the pickup and delivery places, the carrier and the totals. When there is no row, the
// struct comes back with its default values and Encontrado is not set, so callers should check
// that flag before using the rest.
TCabecalhoNFe TLeituraEmissaoNFe::LerCabecalho() {
    // This procedure and the items one take the number first and the series second; the other
    // readers pass the series first. For number 1500 of series 1 the list here is {1500, 1},
    // elsewhere {1, 1500}. Both are whole numbers, so swapping them would quietly read another
    // invoice or none.
    Query& q = d_->Abrir(QStringLiteral("SELECT * FROM PR_NFELETRONICA_CORPO(:PAR_IDNFSAIDA, "
                                        ":PAR_SERIE)"),
                         {FNota.Numero, FNota.Serie});
    TCabecalhoNFe r;
    if (q.Eof())
        return r;
    r.Encontrado = true;
    r.NfId = Int(q, "NF_ID");
    r.NfSerie = Int(q, "NF_SERIE");
    r.NfNaturezaOperacao = Txt(q, "NF_NATUREZA_OPERACAO");
    r.NfDtEmissao = Data(q, "NF_DT_EMISSAO");
    r.NfDtSaida = Data(q, "NF_DT_SAIDA");
    r.NfHrSaida = Hora(q, "NF_HR_SAIDA");
    r.EmpEndUfIbge = Int(q, "EMP_END_UF_IBGE");
    r.EmpEndCidadeIbge = Int(q, "EMP_END_CIDADE_IBGE");
    r.NfIndpresenca = Int(q, "NF_INDPRESENCA");
    r.NfNfeTipoemissao = Txt(q, "NF_NFE_TIPOEMISSAO");
    r.EmpEndUf = Txt(q, "EMP_END_UF");
    r.NfScanDthr = Data(q, "NF_SCAN_DTHR");
    r.NfScanJustificativa = Txt(q, "NF_SCAN_JUSTIFICATIVA");
    r.NfFinalidade = Txt(q, "NF_FINALIDADE");
    r.NfConsumidorFinal = Txt(q, "NF_CONSUMIDOR_FINAL");
    r.NfTipo = Txt(q, "NF_TIPO");
    r.EmpCnae = Int(q, "EMP_CNAE");
    r.EmpRazaoSocial = Txt(q, "EMP_RAZAO_SOCIAL");
    r.EmpNomeFantasia = Txt(q, "EMP_NOME_FANTASIA");
    r.EmpCnpj = Txt(q, "EMP_CNPJ");
    r.EmpIe = Txt(q, "EMP_IE");
    r.EmpIest = Txt(q, "EMP_IEST");
    r.EmpFone = Txt(q, "EMP_FONE");
    r.EmpEndereco = Txt(q, "EMP_ENDERECO");
    r.EmpEndNumero = Txt(q, "EMP_END_NUMERO");
    r.EmpEndComplemento = Txt(q, "EMP_END_COMPLEMENTO");
    r.EmpEndBairro = Txt(q, "EMP_END_BAIRRO");
    r.EmpEndCidade = Txt(q, "EMP_END_CIDADE");
    // The company's postal code is read as a number, so leading zeros are dropped: "01000000"
    // becomes 1000000. Code that writes it out has to pad it back to eight digits. The customer,
    // pickup and delivery codes below stay as text.
    r.EmpEndCep = Int(q, "EMP_END_CEP");
    r.EmpRegimeTributario = Txt(q, "EMP_REGIME_TRIBUTARIO");
    r.EmpPrestadorServico = Txt(q, "EMP_PRESTADOR_SERVICO");
    r.EmpIm = Txt(q, "EMP_IM");
    r.CliRazaoSocial = Txt(q, "CLI_RAZAO_SOCIAL");
    r.CliCnpjCpf = Txt(q, "CLI_CNPJ_CPF");
    r.CliSuframa = Txt(q, "CLI_SUFRAMA");
    r.CliFone = Txt(q, "CLI_FONE");
    r.CliEndereco = Txt(q, "CLI_ENDERECO");
    r.CliEndNumero = Txt(q, "CLI_END_NUMERO");
    r.CliEndComplemento = Txt(q, "CLI_END_COMPLEMENTO");
    r.CliEndBairro = Txt(q, "CLI_END_BAIRRO");
    r.CliEndCidade = Txt(q, "CLI_END_CIDADE");
    r.CliEndCidadeIbge = Int(q, "CLI_END_CIDADE_IBGE");
    r.CliEndUf = Txt(q, "CLI_END_UF");
    r.CliEndCep = Txt(q, "CLI_END_CEP");
    r.CliEndCodpais = Int(q, "CLI_END_CODPAIS");
    r.CliEndPais = Txt(q, "CLI_END_PAIS");
    r.RetiradaEndereco = Txt(q, "RETIRADA_ENDERECO");
    r.RetiradaRazaosocial = Txt(q, "RETIRADA_RAZAOSOCIAL");
    r.RetiradaCnpjcpf = Txt(q, "RETIRADA_CNPJCPF");
    r.RetiradaInscestrg = Txt(q, "RETIRADA_INSCESTRG");
    r.RetiradaNumero = Txt(q, "RETIRADA_NUMERO");
    r.RetiradaComplemento = Txt(q, "RETIRADA_COMPLEMENTO");
    r.RetiradaBairro = Txt(q, "RETIRADA_BAIRRO");
    r.RetiradaCidade = Txt(q, "RETIRADA_CIDADE");
    r.RetiradaCidadeIbge = Int(q, "RETIRADA_CIDADE_IBGE");
    r.RetiradaUf = Txt(q, "RETIRADA_UF");
    r.RetiradaCep = Txt(q, "RETIRADA_CEP");
    r.RetiradaPaisCod = Int(q, "RETIRADA_PAIS_COD");
    r.RetiradaPais = Txt(q, "RETIRADA_PAIS");
    r.RetiradaFone = Txt(q, "RETIRADA_FONE");
    r.RetiradaEmail = Txt(q, "RETIRADA_EMAIL");
    r.EntregaEndereco = Txt(q, "ENTREGA_ENDERECO");
    r.EntregaRazaosocial = Txt(q, "ENTREGA_RAZAOSOCIAL");
    r.EntregaCnpjcpf = Txt(q, "ENTREGA_CNPJCPF");
    r.EntregaInscestrg = Txt(q, "ENTREGA_INSCESTRG");
    r.EntregaNumero = Txt(q, "ENTREGA_NUMERO");
    r.EntregaComplemento = Txt(q, "ENTREGA_COMPLEMENTO");
    r.EntregaBairro = Txt(q, "ENTREGA_BAIRRO");
    r.EntregaCidade = Txt(q, "ENTREGA_CIDADE");
    r.EntregaCidadeIbge = Int(q, "ENTREGA_CIDADE_IBGE");
    r.EntregaUf = Txt(q, "ENTREGA_UF");
    r.EntregaCep = Txt(q, "ENTREGA_CEP");
    r.EntregaPaisCod = Int(q, "ENTREGA_PAIS_COD");
    r.EntregaPais = Txt(q, "ENTREGA_PAIS");
    r.EntregaFone = Txt(q, "ENTREGA_FONE");
    r.EntregaEmail = Txt(q, "ENTREGA_EMAIL");
    r.CliIndie = Txt(q, "CLI_INDIE");
    r.CliIeRg = Txt(q, "CLI_IE_RG");
    r.CliProdutorRural = Txt(q, "CLI_PRODUTOR_RURAL");
    r.ExpUfEmbarque = Txt(q, "EXP_UF_EMBARQUE");
    r.ExpLocalEmbarque = Txt(q, "EXP_LOCAL_EMBARQUE");
    r.DiNumero = Txt(q, "DI_NUMERO");
    r.NfDestino = Int(q, "NF_DESTINO");
    r.NfTipoFrete = Txt(q, "NF_TIPO_FRETE");
    r.TrpRazaoSocial = Txt(q, "TRP_RAZAO_SOCIAL");
    r.TrpCnpjCpf = Txt(q, "TRP_CNPJ_CPF");
    r.TrpEndereco = Txt(q, "TRP_ENDERECO");
    r.TrpEndCidade = Txt(q, "TRP_END_CIDADE");
    r.TrpEndUf = Txt(q, "TRP_END_UF");
    r.TrpIeRg = Txt(q, "TRP_IE_RG");
    r.TrpVeiculoPlaca = Txt(q, "TRP_VEICULO_PLACA");
    r.TrpVeiculoUf = Txt(q, "TRP_VEICULO_UF");
    r.TrpVeiculoRntc = Txt(q, "TRP_VEICULO_RNTC");
    r.NfVolQuantidade = Int(q, "NF_VOL_QUANTIDADE");
    r.NfVolEspecie = Txt(q, "NF_VOL_ESPECIE");
    r.NfVolMarca = Txt(q, "NF_VOL_MARCA");
    r.NfVolNumero = Txt(q, "NF_VOL_NUMERO");
    r.NfVolPesoLiquido = Cur(q, "NF_VOL_PESO_LIQUIDO");
    r.NfVolPesoBruto = Cur(q, "NF_VOL_PESO_BRUTO");
    r.NfVlBaseIcms = Cur(q, "NF_VL_BASE_ICMS");
    r.NfVlIcms = Cur(q, "NF_VL_ICMS");
    r.NfVlFrete = Cur(q, "NF_VL_FRETE");
    r.NfVlSeguro = Cur(q, "NF_VL_SEGURO");
    r.NfVlDespesa = Cur(q, "NF_VL_DESPESA");
    r.NfVlDesconto = Cur(q, "NF_VL_DESCONTO");
    r.NfVlBaseIcmsSt = Cur(q, "NF_VL_BASE_ICMS_ST");
    r.NfVlIcmsSt = Cur(q, "NF_VL_ICMS_ST");
    r.NfVlIi = Cur(q, "NF_VL_II");
    r.NfVlIpi = Cur(q, "NF_VL_IPI");
    r.NfVlIcmsDeson = Cur(q, "NF_VL_ICMS_DESON");
    r.VlBcIbscbs = Cur(q, "VL_BC_IBSCBS");
    r.VlIbsuf = Cur(q, "VL_IBSUF");
    r.VlIbsmun = Cur(q, "VL_IBSMUN");
    r.VlCbs = Cur(q, "VL_CBS");
    r.NfIpiVdevol = Cur(q, "NF_IPI_VDEVOL");
    r.NfVlPis = Cur(q, "NF_VL_PIS");
    r.NfVlCofins = Cur(q, "NF_VL_COFINS");
    r.NfVlTtNotaFiscal = Cur(q, "NF_VL_TT_NOTA_FISCAL");
    r.VlAproxTributos = Cur(q, "VL_APROX_TRIBUTOS");
    // These three columns are read twice, here as Currency and further down as double for the
    // fields ending in Decimal. When a column is renamed, both reads have to change.
    r.VFcpUfDestEstendido = Cur(q, "V_FCP_UF_DEST");
    r.VIcmsUfDestEstendido = Cur(q, "V_ICMS_UF_DEST");
    r.VIcmsUfRemetEstendido = Cur(q, "V_ICMS_UF_REMET");
    r.NfIssqnVlservico = Cur(q, "NF_ISSQN_VLSERVICO");
    r.NfIssqnVlbc = Cur(q, "NF_ISSQN_VLBC");
    r.NfIssqnVliss = Cur(q, "NF_ISSQN_VLISS");
    r.NfIssqnVlpis = Cur(q, "NF_ISSQN_VLPIS");
    r.NfIssqnVlcofins = Cur(q, "NF_ISSQN_VLCOFINS");
    r.NfIrrfBc = Cur(q, "NF_IRRF_BC");
    r.NfIrrfVlimposto = Cur(q, "NF_IRRF_VLIMPOSTO");
    r.NfInfoComplemento = Txt(q, "NF_INFO_COMPLEMENTO");
    r.NfInfoFisco = Txt(q, "NF_INFO_FISCO");
    r.NfVlCreditoSimples = Cur(q, "NF_VL_CREDITO_SIMPLES");
    r.NfVlTtProduto = Cur(q, "NF_VL_TT_PRODUTO");
    r.VFcpUfDestDecimal = Dbl(q, "V_FCP_UF_DEST");
    r.VIcmsUfDestDecimal = Dbl(q, "V_ICMS_UF_DEST");
    r.VIcmsUfRemetDecimal = Dbl(q, "V_ICMS_UF_REMET");
    r.DiDtRegistro = Data(q, "DI_DT_REGISTRO");
    r.DiDesembaracoLocal = Txt(q, "DI_DESEMBARACO_LOCAL");
    r.DiDesembaracoUf = Txt(q, "DI_DESEMBARACO_UF");
    r.DiDesembaracoData = Data(q, "DI_DESEMBARACO_DATA");
    r.DiCodigoExportador = Txt(q, "DI_CODIGO_EXPORTADOR");
    r.NfNfeCnf = Int(q, "NF_NFE_CNF");
    return r;
}

// Returns one struct per row of the items procedure, in the order the procedure delivers them,
// since the query adds no ordering. No rows gives an empty list and not an error.
std::vector<TItemNFe> TLeituraEmissaoNFe::LerItens() {
    Query& q = d_->Abrir(QStringLiteral("SELECT * FROM PR_NFELETRONICA_ITENS(:PAR_IDNFSAIDA, "
                                        ":PAR_SERIE)"),
                         {FNota.Numero, FNota.Serie});
    std::vector<TItemNFe> lista;
    for (; !q.Eof(); q.Next()) {
        // The struct is created anew inside the loop, so nothing from one item can carry over to
        // the next.
        TItemNFe r;
        r.IdItem = Int(q, "ID_ITEM");
        // ID_PRODUTO is stored twice, as a number here and as text in IdProdutoTexto, so that
        // users of either form need no conversion.
        r.IdProdutoInteiro = Int(q, "ID_PRODUTO");
        r.CombCodanp = Int(q, "COMB_CODANP");
        r.Cclasstrib = Txt(q, "CCLASSTRIB");
        r.CodigoBarra = Txt(q, "CODIGO_BARRA");
        r.PrefixGtinValido = Txt(q, "PREFIX_GTIN_VALIDO");
        r.IdProdutoTexto = Txt(q, "ID_PRODUTO");
        r.Descricao = Txt(q, "DESCRICAO");
        r.CodigoNcm = Txt(q, "CODIGO_NCM");
        r.Cfop = Txt(q, "CFOP");
        r.Unidade = Txt(q, "UNIDADE");
        r.QtVendida = Cur(q, "QT_VENDIDA");
        r.VlUnitario = Cur(q, "VL_UNITARIO");
        r.VlFrete = Cur(q, "VL_FRETE");
        r.VlSeguro = Cur(q, "VL_SEGURO");
        r.VlOutras = Cur(q, "VL_OUTRAS");
        r.VlDesconto = Cur(q, "VL_DESCONTO");
        r.PedidoNumero = Txt(q, "PEDIDO_NUMERO");
        r.PedidoItem = Txt(q, "PEDIDO_ITEM");
        r.Cest = Txt(q, "CEST");
        r.Cbenef = Txt(q, "CBENEF");
        r.TribGtin = Txt(q, "TRIB_GTIN");
        r.TribUnid = Txt(q, "TRIB_UNID");
        r.TribQt = Cur(q, "TRIB_QT");
        r.VlTotal = Cur(q, "VL_TOTAL");
        r.Observacao = Txt(q, "OBSERVACAO");
        r.UtilizaNumeroSerie = Txt(q, "UTILIZA_NUMERO_SERIE");
        r.NumerosSerie = Txt(q, "NUMEROS_SERIE");
        r.VlAproxTributos = Cur(q, "VL_APROX_TRIBUTOS");
        r.CstA = Txt(q, "CST_A");
        r.CstB = Txt(q, "CST_B");
        r.SnCsosn = Txt(q, "SN_CSOSN");
        r.SnPcCredito = Cur(q, "SN_PC_CREDITO");
        r.SnVlCredito = Cur(q, "SN_VL_CREDITO");
        r.VlBaseIcms = Cur(q, "VL_BASE_ICMS");
        r.PcAliquotaIcms = Cur(q, "PC_ALIQUOTA_ICMS");
        r.VlIcms = Cur(q, "VL_ICMS");
        r.PcReducaoIcms = Cur(q, "PC_REDUCAO_ICMS");
        r.NfsiVicmsdeson = Cur(q, "NFSI_VICMSDESON");
        r.NfsiMotdesicms = Txt(q, "NFSI_MOTDESICMS");
        r.NfsiInddeduzdeson = Txt(q, "NFSI_INDDEDUZDESON");
        r.VlBaseIcmsSt = Cur(q, "VL_BASE_ICMS_ST");
        r.PcAliquotaSt = Cur(q, "PC_ALIQUOTA_ST");
        r.VlIcmsSt = Cur(q, "VL_ICMS_ST");
        r.PcMva = Cur(q, "PC_MVA");
        r.PcReducaoIcmsSt = Cur(q, "PC_REDUCAO_ICMS_ST");
        r.VIcmsUfDest = Dbl(q, "V_ICMS_UF_DEST");
        r.PIcmsInterPart = Dbl(q, "P_ICMS_INTER_PART");
        r.VBcUfDest = Dbl(q, "V_BC_UF_DEST");
        r.PIcmsInter = Dbl(q, "P_ICMS_INTER");
        r.PIcmsUfDest = Dbl(q, "P_ICMS_UF_DEST");
        r.VIcmsUfRemet = Dbl(q, "V_ICMS_UF_REMET");
        r.VFcpUfDest = Dbl(q, "V_FCP_UF_DEST");
        r.PFcpUfDest = Dbl(q, "P_FCP_UF_DEST");
        r.IpiSituacao = Txt(q, "IPI_SITUACAO");
        r.IpiEnquadramento = Txt(q, "IPI_ENQUADRAMENTO");
        r.IpiVlBase = Cur(q, "IPI_VL_BASE");
        r.IpiPcAliquota = Cur(q, "IPI_PC_ALIQUOTA");
        r.IpiVlImposto = Cur(q, "IPI_VL_IMPOSTO");
        r.IpiPdevol = Cur(q, "IPI_PDEVOL");
        r.IpiVdevol = Cur(q, "IPI_VDEVOL");
        r.PisVlBase = Cur(q, "PIS_VL_BASE");
        r.PisPcAliquota = Cur(q, "PIS_PC_ALIQUOTA");
        r.PisVlImposto = Cur(q, "PIS_VL_IMPOSTO");
        // Situation codes are kept in two forms: a column holding "01" gives 1 in the number
        // field, handy for comparisons, and "01" in the text field, which keeps the leading zero.
        // COFINS_SITUACAO and ARMA_TIPO are treated alike.
        r.PisSituacaoInteiro = Int(q, "PIS_SITUACAO");
        r.PisSituacaoTexto = Txt(q, "PIS_SITUACAO");
        r.CofinsVlBase = Cur(q, "COFINS_VL_BASE");
        r.CofinsPcAliquota = Cur(q, "COFINS_PC_ALIQUOTA");
        r.CofinsVlImposto = Cur(q, "COFINS_VL_IMPOSTO");
        r.CofinsSituacaoInteiro = Int(q, "COFINS_SITUACAO");
        r.CofinsSituacaoTexto = Txt(q, "COFINS_SITUACAO");
        r.IiVlbasecalculo = Cur(q, "II_VLBASECALCULO");
        r.IiVldespesas = Cur(q, "II_VLDESPESAS");
        r.IiVlimposto = Cur(q, "II_VLIMPOSTO");
        r.IiVliof = Cur(q, "II_VLIOF");
        r.CombDescanp = Txt(q, "COMB_DESCANP");
        r.CombUfconsumo = Txt(q, "COMB_UFCONSUMO");
        r.CombCodif = Txt(q, "COMB_CODIF");
        r.CombQtfaturada = Cur(q, "COMB_QTFATURADA");
        r.CombCideBc = Cur(q, "COMB_CIDE_BC");
        r.CombCideAliquota = Cur(q, "COMB_CIDE_ALIQUOTA");
        r.CombCideImposto = Cur(q, "COMB_CIDE_IMPOSTO");
        r.GasPglp = Dbl(q, "GAS_PGLP");
        r.GasPgnn = Dbl(q, "GAS_PGNN");
        r.GasPgni = Dbl(q, "GAS_PGNI");
        r.GasVpart = Dbl(q, "GAS_VPART");
        r.IcmsretVbcstdest = Cur(q, "ICMSRET_VBCSTDEST");
        r.IcmsretVicmsstdest = Cur(q, "ICMSRET_VICMSSTDEST");
        r.IcmsretVbcstret = Cur(q, "ICMSRET_VBCSTRET");
        r.IcmsretVicmsstret = Cur(q, "ICMSRET_VICMSSTRET");
        r.IcmsPst = Cur(q, "ICMS_PST");
        r.IcmsVicmssubstituto = Cur(q, "ICMS_VICMSSUBSTITUTO");
        r.ArmaTipoTexto = Txt(q, "ARMA_TIPO");
        r.ArmaTipoInteiro = Int(q, "ARMA_TIPO");
        r.ArmaSerie = Txt(q, "ARMA_SERIE");
        r.ArmaCano = Txt(q, "ARMA_CANO");
        r.ArmaDescr = Txt(q, "ARMA_DESCR");
        r.VlBcIbscbs = Cur(q, "VL_BC_IBSCBS");
        r.AliqIbsuf = Cur(q, "ALIQ_IBSUF");
        r.VlIbsuf = Cur(q, "VL_IBSUF");
        r.AliqIbsmun = Cur(q, "ALIQ_IBSMUN");
        r.VlIbsmun = Cur(q, "VL_IBSMUN");
        r.AliqCbs = Cur(q, "ALIQ_CBS");
        r.VlCbs = Cur(q, "VL_CBS");
        // The prefix is worked out from the bar code only when the column is null; an empty but
        // non-null value is kept as the database gave it. The test therefore looks at the field
        // and not at the text already copied. CodigoBarra must have been read before this point.
        if (Campo(q, "PREFIX_GTIN_VALIDO").IsNull())
            r.PrefixGtinValido = PrefixoGTINValidoNFe(r.CodigoBarra);
        lista.push_back(std::move(r));
    }
    return lista;
}

// Reads the additions of the import declaration whose general data LerCabecalho returns in its Di
// fields. An invoice without any gives an empty list.
std::vector<TAdicaoNFe> TLeituraEmissaoNFe::LerAdicoes() {
    Query& q = d_->Abrir(QStringLiteral("SELECT * FROM PR_NFELETRONICA_DI_ADICOES(:PAR_SERIE, "
                                        ":PAR_IDNFSAIDA)"),
                         {FNota.Serie, FNota.Numero});
    std::vector<TAdicaoNFe> lista;
    for (; !q.Eof(); q.Next()) {
        TAdicaoNFe r;
        r.NumeroAdicao = Int(q, "NUMERO_ADICAO");
        r.Sequencial = Int(q, "SEQUENCIAL");
        r.CodigoFabricante = Txt(q, "CODIGO_FABRICANTE");
        r.VlDesconto = Cur(q, "VL_DESCONTO");
        lista.push_back(std::move(r));
    }
    return lista;
}

// Service lines come from a procedure of their own and are not part of the LerItens result. The
// PIS and COFINS situations are again kept both as number and as text.
std::vector<TServicoNFe> TLeituraEmissaoNFe::LerServicos() {
    Query& q = d_->Abrir(QStringLiteral("SELECT * FROM PR_NFELETRONICA_SERVICOS(:PAR_SERIE, "
                                        ":PAR_IDNFSAIDA)"),
                         {FNota.Serie, FNota.Numero});
    std::vector<TServicoNFe> lista;
    for (; !q.Eof(); q.Next()) {
        TServicoNFe r;
        r.IdProduto = Int(q, "ID_PRODUTO");
        r.IdItem = Int(q, "ID_ITEM");
        r.Cfop = Txt(q, "CFOP");
        r.Descricao = Txt(q, "DESCRICAO");
        r.Unidade = Txt(q, "UNIDADE");
        r.Quantidade = Cur(q, "QUANTIDADE");
        r.VlUnitario = Cur(q, "VL_UNITARIO");
        r.VlTotal = Cur(q, "VL_TOTAL");
        r.Observacao = Txt(q, "OBSERVACAO");
        r.Tributacao = Txt(q, "TRIBUTACAO");
        r.IssqnVlbc = Cur(q, "ISSQN_VLBC");
        r.IssqnPcimposto = Cur(q, "ISSQN_PCIMPOSTO");
        r.IssqnVlimposto = Cur(q, "ISSQN_VLIMPOSTO");
        r.CodCidade = Int(q, "COD_CIDADE");
        r.TipoServico = Txt(q, "TIPO_SERVICO");
        r.PisVlbase = Cur(q, "PIS_VLBASE");
        r.PisAliquota = Cur(q, "PIS_ALIQUOTA");
        r.PisVlimposto = Cur(q, "PIS_VLIMPOSTO");
        r.PisSituacaoInteiro = Int(q, "PIS_SITUACAO");
        r.PisSituacaoTexto = Txt(q, "PIS_SITUACAO");
        r.CofinsVlbase = Cur(q, "COFINS_VLBASE");
        r.CofinsAliquota = Cur(q, "COFINS_ALIQUOTA");
        r.CofinsVlimposto = Cur(q, "COFINS_VLIMPOSTO");
        r.CofinsSituacaoInteiro = Int(q, "COFINS_SITUACAO");
        r.CofinsSituacaoTexto = Txt(q, "COFINS_SITUACAO");
        lista.push_back(std::move(r));
    }
    return lista;
}

// Names its two columns instead of selecting all. The braces fill the struct by position, so the
// due date and then the value must match the field order of TDuplicataNFe.
std::vector<TDuplicataNFe> TLeituraEmissaoNFe::LerDuplicatas() {
    Query& q = d_->Abrir(QStringLiteral("SELECT DT_VENCIMENTO, VALOR FROM "
                                        "PR_NFELETRONICA_DUPLICATAS(:Serie, :Nota)"),
                         {FNota.Serie, FNota.Numero});
    std::vector<TDuplicataNFe> lista;
    for (; !q.Eof(); q.Next())
        lista.push_back({Data(q, "DT_VENCIMENTO"), Cur(q, "VALOR")});
    return lista;
}

// Collects the keys of the referenced documents, then adds the print type of each, and last
// applies the stricter rule for return entry notes. For such a note it throws a DbError instead of
// returning a list that breaks the rule, so callers must expect an exception here as well as an
// empty list.
std::vector<TReferenciaNFe> TLeituraEmissaoNFe::LerReferencias() {
    std::vector<TReferenciaNFe> lista;
    {
        // The inner block limits the life of this name, which is declared again for the second
        // query below. The print type starts as 0 and is set in the next loop.
        Query& q = d_->Abrir(QStringLiteral("SELECT * FROM PR_NFELETRONICA_NFREFERENCIADA("
                                            ":PAR_SERIE, :PAR_IDNFSAIDA)"),
                             {FNota.Serie, FNota.Numero});
        for (; !q.Eof(); q.Next())
            lista.push_back({Txt(q, "CHAVE"), 0});
    }
    // The print types are filled in a second pass, after the cursor has been read to its end,
    // because the helper is handed the same connection. It takes each element by reference so that
    // the result lands in the list itself.
    for (auto& r : lista)
        r.TipoImpressao = TipoImpressaoReferenciada(*d_->conexao, r.Chave);

    // An open return entry note: one reference, authorised and of the system, no legacy one.
    Query& q = d_->Abrir(
        QStringLiteral(
            "select iif(exists(select 1 from TBNFSAIDA_CUPOM C where C.SERIE = N.NFS_SERIE and "
            "C.ID_NFSAIDA = N.NFS_IDNFSAIDA) or exists(select 1 from TBNFSAIDA_NFEREFERENCIADA_M "
            "M where M.NFS_SERIE = N.NFS_SERIE and M.NFS_IDNFSAIDA = N.NFS_IDNFSAIDA), 1, 0) as "
            "POSSUI_LEGADO from TBNFSAIDA N where N.NFS_SERIE = :SERIE and N.NFS_IDNFSAIDA = "
            ":NUMERO and N.NFS_FINALIDADE = 'D' and N.NFS_TIPO = 'E' and N.NFS_SITUACAO = 'A'"),
        {FNota.Serie, FNota.Numero});
    // No row means that the note is not of the kind selected by the three conditions on purpose,
    // type and status. Its references are then returned without the check of their number and
    // origin.
    if (q.Eof())
        return lista;
    // The query gives 1 when the note has at least one linked coupon or one row in the older
    // reference table, and 0 otherwise.
    const bool legado = Int(q, "POSSUI_LEGADO") == 1;
    const int quantidade = static_cast<int>(lista.size());
    // A key is picked only when there is exactly one reference. With none, front() on the empty
    // list would be undefined behaviour; with two or more there is no single key to judge. In both
    // cases the validator gets an empty key along with the real count.
    const QString chave = quantidade == 1 ? lista.front().Chave : QString();
    const QString mensagem = ValidarReferenciaUnicaDevolucao(quantidade, legado, chave);
    // The validator answers with a message, and an empty one means accepted. Its text becomes the
    // text of the exception.
    if (!mensagem.isEmpty())
        throw platform::db::DbError(mensagem);
    // This lookup in the database comes last, so it runs only for a key that the validator has
    // already accepted. It is handed the snapshot connection.
    if (!ChaveAutorizadaNoSistema(*d_->conexao, chave))
        throw platform::db::DbError(QString::fromUtf8(
            "A chave deve identificar uma NF-e ou NFC-e autorizada e emitida pelo sistema."));
    return lista;
}

// The struct is filled by position: state, issue date, CNPJ, series and number. Reordering the
// fields of TReferenciaModelo1NFe without changing this list would mix up series and number
// without a compile error, as both are whole numbers.
std::vector<TReferenciaModelo1NFe> TLeituraEmissaoNFe::LerReferenciasModelo1() {
    Query& q = d_->Abrir(QStringLiteral("SELECT * FROM PR_NFELETRONICA_NFREF_MOD1(:PAR_SERIE, "
                                        ":PAR_IDNFSAIDA)"),
                         {FNota.Serie, FNota.Numero});
    std::vector<TReferenciaModelo1NFe> lista;
    for (; !q.Eof(); q.Next())
        lista.push_back({Txt(q, "UF"), Data(q, "DT_EMISSAO"), Txt(q, "CNPJ"), Int(q, "SERIE"),
                         Int(q, "NUMERO")});
    return lista;
}

// Joins the people authorised on this invoice with the accountant stored under id 1. The plain
// union removes duplicates, so an accountant who is also listed on the invoice appears once; both
// sides are trimmed so that padding cannot make equal numbers look different. For the accountant
// the CPF is used when it is not null, otherwise the CNPJ, and with neither the row is left out.
std::vector<TAutorizadoNFe> TLeituraEmissaoNFe::LerAutorizados() {
    Query& q = d_->Abrir(
        QStringLiteral("select trim(A.CPF_CNPJ) as CPF_CNPJ from TBNFSAIDA_CPFCNPJ_AUTORIZADOS A "
                       "where A.SERIE = :SERIE and A.ID_NFSAIDA = :NOTA\r\n"
                       "union\r\n"
                       "select trim(coalesce(C.CPF, C.CNPJ)) from TB_CONTADOR C where "
                       "C.ID_CONTADOR = 1 and coalesce(C.CPF, C.CNPJ) is not null"),
        {FNota.Serie, FNota.Numero});
    std::vector<TAutorizadoNFe> lista;
    for (; !q.Eof(); q.Next())
        lista.push_back({Txt(q, "CPF_CNPJ")});
    return lista;
}

// Each coupon carries an electronic key as well as the ECF and COO numbers. A null or non-numeric
// number arrives as 0.
std::vector<TCupomNFe> TLeituraEmissaoNFe::LerCupons() {
    Query& q = d_->Abrir(QStringLiteral("SELECT * FROM PR_NFELETRONICA_CUPONS(:PAR_SERIE, "
                                        ":PAR_IDNFSAIDA)"),
                         {FNota.Serie, FNota.Numero});
    std::vector<TCupomNFe> lista;
    for (; !q.Eof(); q.Next())
        lista.push_back({Txt(q, "CHAVE_NFE"), Int(q, "ECF"), Int(q, "COO")});
    return lista;
}

// The left join keeps a payment whose method is missing from TBFINALIZADORA, so no amount is lost
// from the list. Such a row has a null FIN_IDPGTO_NFCE, which arrives as 0. The value comes first
// in the struct, although the query selects it second.
std::vector<TPagamentoNFe> TLeituraEmissaoNFe::LerPagamentos() {
    Query& q = d_->Abrir(
        QStringLiteral("select P.ID_FORMA_PAGAMENTO, P.VALOR, F.FIN_DESCRICAO, F.FIN_IDPGTO_NFCE "
                       "from TBNFSAIDAPAGAMENTO P left join TBFINALIZADORA F on "
                       "F.FIN_IDFINALIZADORA = P.ID_FORMA_PAGAMENTO where P.SERIE = :SERIE and "
                       "P.ID_NF = :NOTA order by P.ID_FORMA_PAGAMENTO"),
        {FNota.Serie, FNota.Numero});
    std::vector<TPagamentoNFe> lista;
    for (; !q.Eof(); q.Next())
        lista.push_back({Cur(q, "VALOR"), Int(q, "FIN_IDPGTO_NFCE"), Txt(q, "ID_FORMA_PAGAMENTO"),
                         Txt(q, "FIN_DESCRICAO")});
    return lista;
}

// Lists colour, size and quantity for one item of the invoice. It is meant to be called item by
// item: the text does not change, so the statement is prepared once and only the values differ.
// The inner join leaves out rows whose grade no longer exists in TB_PRODUTO_GRADE. The quantity is
// returned as text.
std::vector<TGradeNFe> TLeituraEmissaoNFe::LerGrade(int item) {
    Query& q = d_->Abrir(
        QStringLiteral("select G.COR, G.TAMANHO, N.QUANTIDADE from TBNFSAIDA_GRADE N inner join "
                       "TB_PRODUTO_GRADE G on G.ID_GRADE = N.ID_GRADE where N.SERIE_NF = :SERIE "
                       "and N.ID_NF = :NOTA and N.ID_ITEM = :ITEM order by N.ID_GRADE"),
        {FNota.Serie, FNota.Numero, item});
    std::vector<TGradeNFe> lista;
    for (; !q.Eof(); q.Next())
        lista.push_back({Txt(q, "COR"), Txt(q, "TAMANHO"), Txt(q, "QUANTIDADE")});
    return lista;
}

// Takes the tax class from the product record, not from the invoice item. The inner join drops an
// item whose product is not in TBPRODUTO, so this list can be shorter than the one from LerItens;
// match the two by item number and not by position.
std::vector<TProdutoRTCNFe> TLeituraEmissaoNFe::LerItensRTC() {
    Query& q = d_->Abrir(
        QStringLiteral("select I.NFSI_IDNFSAIDAITEM, I.NFSI_IDPRODUTO, I.NFSI_COMB_CODANP, "
                       "P.CCLASSTRIB from TBNFSAIDAITEM I inner join TBPRODUTO P on "
                       "P.PROD_IDPRODUTO = I.NFSI_IDPRODUTO where I.NFSI_SERIE = :SERIE and "
                       "I.NFSI_IDNFSAIDA = :NOTA order by I.NFSI_IDNFSAIDAITEM"),
        {FNota.Serie, FNota.Numero});
    std::vector<TProdutoRTCNFe> lista;
    for (; !q.Eof(); q.Next())
        lista.push_back({Int(q, "NFSI_IDPRODUTO"), Int(q, "NFSI_COMB_CODANP"), Txt(q, "CCLASSTRIB"),
                         Int(q, "NFSI_IDNFSAIDAITEM")});
    return lista;
}

// Returns every service line of the invoice, with or without a row in TBNFSERV_RTC, because that
// table is joined with a left join. The invoice's protocol is repeated on each line. CST is the
// first three characters of the class, so "123456" gives "123".
std::vector<TServicoRTCNFe> TLeituraEmissaoNFe::LerServicosRTC() {
    Query& q = d_->Abrir(
        QStringLiteral(
            "select S.NFSS_IDPRODUTO, S.NFSS_IDNFSSERVICO, N.NFS_NFE_PROTOCOLO, R.CCLASSTRIB, "
            "left(R.CCLASSTRIB, 3) as CST, R.BASE, R.ALIQ_UF, R.VL_UF, R.ALIQ_MUN, R.VL_MUN, "
            "R.ALIQ_CBS, R.VL_CBS\r\n"
            "from TBNFSAIDASERVICO S\r\n"
            "inner join TBNFSAIDA N on N.NFS_SERIE = S.NFSS_SERIE and N.NFS_IDNFSAIDA = "
            "S.NFSS_IDNFSAIDA\r\n"
            "left join TBPRODUTO P on P.PROD_IDPRODUTO = S.NFSS_IDPRODUTO\r\n"
            "left join TBNFSERV_RTC R on R.SERIE = S.NFSS_SERIE and R.NOTA = S.NFSS_IDNFSAIDA "
            "and R.SERVICO = S.NFSS_IDNFSSERVICO\r\n"
            "where S.NFSS_SERIE = :SERIE and S.NFSS_IDNFSAIDA = :NOTA\r\n"
            "order by S.NFSS_IDNFSSERVICO"),
        {FNota.Serie, FNota.Numero});
    std::vector<TServicoRTCNFe> lista;
    for (; !q.Eof(); q.Next()) {
        TServicoRTCNFe r;
        r.NfssIdproduto = Int(q, "NFSS_IDPRODUTO");
        // True both when the service has no tax row at all and when the row has no class. Callers
        // need this flag because the text and the amounts alone do not separate missing data from
        // empty or zero values.
        r.CclasstribNulo = Campo(q, "CCLASSTRIB").IsNull();
        r.NfsNfeProtocolo = Txt(q, "NFS_NFE_PROTOCOLO");
        r.Cst = Txt(q, "CST");
        r.Cclasstrib = Txt(q, "CCLASSTRIB");
        r.Base = Cur(q, "BASE");
        r.AliqUf = Dbl(q, "ALIQ_UF");
        r.VlUf = Cur(q, "VL_UF");
        r.AliqMun = Dbl(q, "ALIQ_MUN");
        r.VlMun = Cur(q, "VL_MUN");
        r.AliqCbs = Dbl(q, "ALIQ_CBS");
        r.VlCbs = Cur(q, "VL_CBS");
        r.NfssIdnfsservico = Int(q, "NFSS_IDNFSSERVICO");
        lista.push_back(std::move(r));
    }
    return lista;
}

// Reads the reductions, deferrals, refunds, presumed credits and IS values of one line, from the
// service table or the item table according to the flag. Both queries deliver the same column
// names, so one block of assignments serves both. Without a row, Encontrado is not set and the
// other fields keep their defaults.
TItemAvancadoRTCNFe TLeituraEmissaoNFe::LerRTCItem(int item, bool servico) {
    // The aliases rename the service table's columns to those of the item table. Every name read
    // below has to exist in both lists, so a new field needs a column here and in kItem. Being
    // static, the two texts are built once and shared by all calls.
    static const QString kServico = QStringLiteral(
        "select RED_UF as P_RED_IBSUF, RED_MUN as P_RED_IBSMUN, RED_CBS as P_RED_CBS, "
        "DIF_UF as P_DIF_IBSUF, DIF_MUN as P_DIF_IBSMUN, DIF_CBS as P_DIF_CBS, "
        "EFET_UF as P_ALIQEFET_IBSUF, EFET_MUN as P_ALIQEFET_IBSMUN, EFET_CBS as P_ALIQEFET_CBS, "
        "VDIF_UF as VL_DIF_IBSUF, DEV_UF as P_DEVTRIB_IBSUF, VDEV_UF as VL_DEVTRIB_IBSUF, "
        "VDIF_MUN as VL_DIF_IBSMUN, DEV_MUN as P_DEVTRIB_IBSMUN, VDEV_MUN as VL_DEVTRIB_IBSMUN, "
        "VDIF_CBS as VL_DIF_CBS, DEV_CBS as P_DEVTRIB_CBS, VDEV_CBS as VL_DEVTRIB_CBS, "
        "CCRED as CCREDPRES, CRED_IBS as P_CREDPRES_IBS, VCRED_IBS as VL_CREDPRES_IBS, "
        "CRED_CBS as P_CREDPRES_CBS, VCRED_CBS as VL_CREDPRES_CBS, CST_IS, "
        "CLASSE_IS as CCLASSTRIB_IS, BASE_IS as VL_BC_IS, ALIQ_IS, VL_IS "
        "from TBNFSERV_RTC where SERIE = :SERIE and NOTA = :NOTA and SERVICO = :ITEM");
    // An item row exists whether or not these values were filled in, so a null P_RED_IBSUF marks
    // an item without them and the row is filtered out. A reduction of 0 is not null and still
    // counts as found. The service query needs no such test because its table holds only tax rows.
    static const QString kItem = QStringLiteral(
        "select P_RED_IBSUF, P_RED_IBSMUN, P_RED_CBS, P_DIF_IBSUF, P_DIF_IBSMUN, P_DIF_CBS, "
        "P_ALIQEFET_IBSUF, P_ALIQEFET_IBSMUN, P_ALIQEFET_CBS, VL_DIF_IBSUF, P_DEVTRIB_IBSUF, "
        "VL_DEVTRIB_IBSUF, VL_DIF_IBSMUN, P_DEVTRIB_IBSMUN, VL_DEVTRIB_IBSMUN, VL_DIF_CBS, "
        "P_DEVTRIB_CBS, VL_DEVTRIB_CBS, CCREDPRES, P_CREDPRES_IBS, VL_CREDPRES_IBS, "
        "P_CREDPRES_CBS, VL_CREDPRES_CBS, CST_IS, CCLASSTRIB_IS, VL_BC_IS, ALIQ_IS, VL_IS "
        "from TBNFSAIDAITEM where NFSI_SERIE = :SERIE and NFSI_IDNFSAIDA = :NOTA and "
        "NFSI_IDNFSAIDAITEM = :ITEM and P_RED_IBSUF is not null");
    Query& q = d_->Abrir(servico ? kServico : kItem, {FNota.Serie, FNota.Numero, item});
    TItemAvancadoRTCNFe r;
    if (q.Eof())
        return r;
    r.Encontrado = true;
    r.PRedIbsuf = Dbl(q, "P_RED_IBSUF");
    r.PRedIbsmun = Dbl(q, "P_RED_IBSMUN");
    r.PRedCbs = Dbl(q, "P_RED_CBS");
    r.PDifIbsuf = Dbl(q, "P_DIF_IBSUF");
    r.PDifIbsmun = Dbl(q, "P_DIF_IBSMUN");
    r.PDifCbs = Dbl(q, "P_DIF_CBS");
    r.PAliqefetIbsuf = Dbl(q, "P_ALIQEFET_IBSUF");
    r.PAliqefetIbsmun = Dbl(q, "P_ALIQEFET_IBSMUN");
    r.PAliqefetCbs = Dbl(q, "P_ALIQEFET_CBS");
    r.VlDifIbsuf = Dbl(q, "VL_DIF_IBSUF");
    r.PDevtribIbsuf = Dbl(q, "P_DEVTRIB_IBSUF");
    r.VlDevtribIbsuf = Dbl(q, "VL_DEVTRIB_IBSUF");
    r.VlDifIbsmun = Dbl(q, "VL_DIF_IBSMUN");
    r.PDevtribIbsmun = Dbl(q, "P_DEVTRIB_IBSMUN");
    r.VlDevtribIbsmun = Dbl(q, "VL_DEVTRIB_IBSMUN");
    r.VlDifCbs = Dbl(q, "VL_DIF_CBS");
    r.PDevtribCbs = Dbl(q, "P_DEVTRIB_CBS");
    r.VlDevtribCbs = Dbl(q, "VL_DEVTRIB_CBS");
    r.Ccredpres = Txt(q, "CCREDPRES");
    r.PCredpresIbs = Dbl(q, "P_CREDPRES_IBS");
    r.VlCredpresIbs = Dbl(q, "VL_CREDPRES_IBS");
    r.PCredpresCbs = Dbl(q, "P_CREDPRES_CBS");
    r.VlCredpresCbs = Dbl(q, "VL_CREDPRES_CBS");
    r.CstIs = Txt(q, "CST_IS");
    r.CclasstribIs = Txt(q, "CCLASSTRIB_IS");
    r.VlBcIs = Dbl(q, "VL_BC_IS");
    r.AliqIs = Dbl(q, "ALIQ_IS");
    r.VlIs = Dbl(q, "VL_IS");
    return r;
}

// Adds up the deferred, refunded, credited and IS amounts over both items and services. It uses
// the same P_RED_IBSUF filter as LerRTCItem, so the totals cover the same item rows that method
// reports as found.
TTotaisRTCNFe TLeituraEmissaoNFe::LerTotaisRTC() {
    // The two halves are joined with union all because equal rows must both count: two items with
    // 1.50 each give 3.00, while a plain union would merge them into 1.50. Columns of the second
    // half are matched by position to the names of the first. Each parameter name appears twice
    // but takes one value, hence two values for four markers.
    Query& q = d_->Abrir(
        QStringLiteral(
            "select coalesce(sum(DIF_UF), 0) as DIF_UF, coalesce(sum(DIF_MUN), 0) as DIF_MUN, "
            "coalesce(sum(DIF_CBS), 0) as DIF_CBS, coalesce(sum(DEV_UF), 0) as DEV_UF, "
            "coalesce(sum(DEV_MUN), 0) as DEV_MUN, coalesce(sum(DEV_CBS), 0) as DEV_CBS, "
            "coalesce(sum(CRED_IBS), 0) as CRED_IBS, coalesce(sum(CRED_CBS), 0) as CRED_CBS, "
            "coalesce(sum(V_IS), 0) as V_IS from (\r\n"
            "select VL_DIF_IBSUF as DIF_UF, VL_DIF_IBSMUN as DIF_MUN, VL_DIF_CBS as DIF_CBS, "
            "VL_DEVTRIB_IBSUF as DEV_UF, VL_DEVTRIB_IBSMUN as DEV_MUN, VL_DEVTRIB_CBS as DEV_CBS, "
            "VL_CREDPRES_IBS as CRED_IBS, VL_CREDPRES_CBS as CRED_CBS, VL_IS as V_IS\r\n"
            "from TBNFSAIDAITEM where NFSI_SERIE = :SERIE and NFSI_IDNFSAIDA = :NOTA and "
            "P_RED_IBSUF is not null\r\n"
            "union all\r\n"
            "select VDIF_UF, VDIF_MUN, VDIF_CBS, VDEV_UF, VDEV_MUN, VDEV_CBS, VCRED_IBS, "
            "VCRED_CBS, VL_IS from TBNFSERV_RTC where SERIE = :SERIE and NOTA = :NOTA)"),
        {FNota.Serie, FNota.Numero});
    TTotaisRTCNFe r;
    // A sum without grouping yields one row even when nothing matches, and coalesce turns its
    // nulls into 0. An invoice with no such data therefore comes back as found with all totals at
    // 0.
    r.Encontrado = !q.Eof();
    if (!r.Encontrado)
        return r;
    r.DifUf = Dbl(q, "DIF_UF");
    r.DifMun = Dbl(q, "DIF_MUN");
    r.DifCbs = Dbl(q, "DIF_CBS");
    r.DevUf = Dbl(q, "DEV_UF");
    r.DevMun = Dbl(q, "DEV_MUN");
    r.DevCbs = Dbl(q, "DEV_CBS");
    r.CredIbs = Dbl(q, "CRED_IBS");
    r.CredCbs = Dbl(q, "CRED_CBS");
    r.VIs = Dbl(q, "V_IS");
    return r;
}

// Reads a setting of the company stored under id 1. Only a capital "S" counts as yes, after
// trimming the padding; a missing company row or another value means no. Eof is tested first so
// that no field is read without a row.
bool TLeituraEmissaoNFe::UsaReferenciaProduto() {
    Query& q = d_->Abrir(QStringLiteral("select EMP_NFE_UTILIZAREFERENCIA from TBEMPRESA where "
                                        "EMP_IDEMPRESA = 1"),
                         {});
    return !q.Eof() && q.Fields(0).AsString().trimmed() == QLatin1String("S");
}

// Reads the stored single-phase tax figures of one item. Informada tells whether a row exists, and
// further flags tell which rates in it were given.
TFotografiaMonoProprioGLP TLeituraEmissaoNFe::LerMonoProprio(int item) {
    Query& q = d_->Abrir(
        QStringLiteral("select ANO, BASE, QUANTIDADE, UNIDADE, ALIQ_UF, ALIQ_MUN, ALIQ_CBS, "
                       "ADREM_IBS, ADREM_CBS, VALOR_IBS, VALOR_CBS from TBNF_RTC_MONO_PRO where "
                       "SERIE = :SERIE and NOTA = :NOTA and ITEM = :ITEM"),
        {FNota.Serie, FNota.Numero, item});
    TFotografiaMonoProprioGLP f;
    if (q.Eof())
        return f;
    f.Informada = true;
    f.Unidade = Txt(q, "UNIDADE").trimmed();
    f.Dados.Ano = Int(q, "ANO");
    f.Dados.Base = Cur(q, "BASE");
    f.Dados.Quantidade = Cur(q, "QUANTIDADE");
    f.Dados.AliqUF = Cur(q, "ALIQ_UF");
    f.Dados.AliqMun = Cur(q, "ALIQ_MUN");
    f.Dados.AliqCBS = Cur(q, "ALIQ_CBS");
    f.Dados.AdRemIBS = Cur(q, "ADREM_IBS");
    f.Dados.AdRemCBS = Cur(q, "ADREM_CBS");
    // Rates need these flags because a rate of 0 is a valid entry and differs from one left blank.
    // With ALIQ_UF at 0 the flag is true; with ALIQ_UF null it is false, and the value beside it
    // should not be used.
    f.Dados.AliqUFInformada = !Campo(q, "ALIQ_UF").IsNull();
    f.Dados.AliqMunInformada = !Campo(q, "ALIQ_MUN").IsNull();
    f.Dados.AliqCBSInformada = !Campo(q, "ALIQ_CBS").IsNull();
    f.Dados.AdRemIBSInformado = !Campo(q, "ADREM_IBS").IsNull();
    f.Dados.AdRemCBSInformado = !Campo(q, "ADREM_CBS").IsNull();
    f.ValorIBS = Cur(q, "VALOR_IBS");
    f.ValorCBS = Cur(q, "VALOR_CBS");
    return f;
}

// Reads the withheld IBS and CBS amounts of one item. Informado separates an item with a stored
// row, even one with zero amounts, from an item without a row.
TMonoRetidoNF TLeituraEmissaoNFe::LerMonoRetido(int item) {
    Query& q = d_->Abrir(QStringLiteral("select VL_IBS_RET, VL_CBS_RET from TBNF_RTC_MONO_RET "
                                        "where SERIE = :SERIE and NOTA = :NOTA and ITEM = :ITEM"),
                         {FNota.Serie, FNota.Numero, item});
    TMonoRetidoNF r;
    if (q.Eof())
        return r;
    r.Informado = true;
    r.ValorIBS = Cur(q, "VL_IBS_RET");
    r.ValorCBS = Cur(q, "VL_CBS_RET");
    return r;
}

// Passes on the connection definition and not the open connection, so this lookup is not part of
// the snapshot and may see product changes made after it began. If the called function leaves its
// output untouched, the result is an empty text.
QString TLeituraEmissaoNFe::CodigoReferencia(const QString& codigo) {
    QString referencia;
    products::CodigoReferenciaProduto(codigo, referencia, FDefinicao);
    return referencia;
}

// Tells whether at least one grade is registered for the product. It looks at the product's
// registration, while LerGrade returns the grades recorded on the invoice. An id of 0 or below,
// such as Int gives for a null column, answers false before a connection is opened.
bool TLeituraEmissaoNFe::ProdutoPossuiGrade(int produto) {
    if (produto <= 0)
        return false;
    // The second connection is opened at the first product that needs it, so an invoice that never
    // asks this costs nothing extra. Later calls reuse the prepared statement.
    if (!d_->grade) {
        d_->avulsa = framework::CriarConexaoFireDAC(FDefinicao);
        platform::db::TransactionOptions o;
        // Read committed lets each run see grades committed by others in the meantime, unlike the
        // snapshot, which would keep showing the state at its start.
        o.isolation = platform::db::Isolation::ReadCommitted;
        o.readOnly = true;
        d_->avulsa->StartTransaction(o);
        d_->grade = std::make_unique<Query>(*d_->avulsa);
        d_->grade->SetSQL(QStringLiteral(
            "select first 1 ID_PRODUTO from TB_PRODUTO_GRADE where ID_PRODUTO = :Produto"));
        d_->grade->Prepare();
    }
    Query& q = *d_->grade;
    // The previous call returns with its cursor still open, so it is closed here before the next
    // product id is set.
    if (q.Active())
        q.Close();
    q.SetParamValues({produto});
    q.Open();
    // One row is enough to answer, and the query stops at the first one, so the number of grades
    // does not matter.
    return !q.Eof();
}

// Returns the reader behind its interface, already connected and with its snapshot running, so
// connection errors surface in this call. The transaction ends only when the last shared pointer
// is released; keep the object no longer than the filling takes.
std::shared_ptr<ILeituraPreenchimentoNFe> CriarLeituraEmissaoNFe(const TIdentidadeNFSaida& nota,
                                                                 const QString& definicaoConexao) {
    return std::make_shared<TLeituraEmissaoNFe>(nota, definicaoConexao);
}

}  // namespace invoicing
