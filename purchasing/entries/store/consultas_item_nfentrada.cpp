/*
 * Supplies the entry editor with its lookup lists, product data and supplier searches. The list
 * loaders build SQL and pass it to Carregar, which copies the rows into a memory table, so the
 * lists stay usable after the connection is gone; the document types come from a fixed table
 * instead. The other lookups open a connection of their own per call and answer with a value, a
 * flag or a filled structure. Documents are reduced to digits by SomenteDigitos before they are
 * compared or formatted.
 */
#include "purchasing/entries/store/consultas_item_nfentrada.h"

#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/fxutil/formatadores.h"
#include "purchasing/entries/core/fechamento_nfentrada.h"

namespace purchasing {

using platform::db::Connection;
using platform::db::MemoryTable;
using platform::db::Query;

namespace {

// Connection and query live only for this call; Destino holds a copy of the rows. Values are bound
// to the question marks of the SQL in their order.
void Carregar(MemoryTable& Destino, const QString& Definicao, const QString& Sql,
              const QVariantList& Valores = {}) {
    Connection c(Definicao);
    Query q(c);
    q.Open(Sql, Valores);
    Destino.CopyFrom(q);
    q.Close();
}

}  // namespace

void CarregarListaItemNFEntrada(TListaItemNFEntrada Lista, MemoryTable& Destino,
                                const QString& Definicao) {
    QString sql;
    // Each list needs its own case: a value without one would reach Carregar with an empty
    // statement.
    switch (Lista) {
        case TListaItemNFEntrada::Produtos:
            // The coalesce keeps products whose PROD_IDSITTRIBUTARIA is null; a bare null <> 'S'
            // is not true in SQL and would drop them.
            sql = QStringLiteral(
                "select B.* from VW_PRODUTO_BUSCA B join TBPRODUTO P on P.PROD_IDPRODUTO = "
                "B.PROD_IDPRODUTO where B.PROD_ATIVO = 'S' and coalesce(P.PROD_IDSITTRIBUTARIA, "
                "'') <> 'S' order by B.PROD_DESCRICAO");
            break;
        case TListaItemNFEntrada::Unidades:
            sql = QStringLiteral("select * from TBUNIDADE order by UNI_IDUNIDADE");
            break;
        case TListaItemNFEntrada::CSTA:
            sql = QStringLiteral("select * from TBCSTA order by CSTA_IDCSTA");
            break;
        case TListaItemNFEntrada::CSTB:
            sql = QStringLiteral("select * from TBCSTB order by CSTB_IDCSTB");
            break;
        case TListaItemNFEntrada::CSOSN:
            sql = QStringLiteral("select * from TB_CSOSN order by ID_CSOSN");
            break;
        case TListaItemNFEntrada::PIS:
            sql = QStringLiteral(
                "select ID_TIPO_PIS, DESCRICAO from TB_TIPO_PIS order by ID_TIPO_PIS");
            break;
        case TListaItemNFEntrada::COFINS:
            sql = QStringLiteral(
                "select ID_TIPO_COFINS, DESCRICAO from TB_TIPO_COFINS order by ID_TIPO_COFINS");
            break;
    }
    Carregar(Destino, Definicao, sql);
}

// Matches the code anywhere inside the CST column, so one row can serve several codes. An empty
// code turns the pattern into "%%" and lists every row whose CST is not null.
void CarregarNaturezasReceita(const QString& Cst, MemoryTable& Destino, const QString& Definicao) {
    Carregar(Destino, Definicao,
             QStringLiteral("select * from TB_NATUREZA_RECEITA_PIS_COFINS where CST like ? "
                            "order by CODIGO"),
             {QStringLiteral("%") + Cst.trimmed() + QStringLiteral("%")});
}

// An exact product code comes first, followed by what the search procedure finds, without repeats.
// If "123" is a product code and the procedure returns 123 and 45, the result is 123, 45.
QVector<int> ProcurarProdutosPorReferencia(const QString& Texto, int Fornecedor,
                                           const QString& Definicao) {
    QVector<int> r;
    const QString texto = Texto.trimmed();
    // A blank text returns before any connection is opened.
    if (texto.isEmpty())
        return r;
    Connection c(Definicao);
    bool numero = false;
    const qlonglong codigo = texto.toLongLong(&numero);
    // The upper limit is the largest 32-bit int, so the casts below lose nothing. A 13-digit
    // barcode parses as a number but exceeds it and is left to the procedure.
    if (numero && codigo > 0 && codigo <= 2147483647 &&
        !c.ExecScalar(QStringLiteral("select PROD_IDPRODUTO from TBPRODUTO where "
                                     "PROD_IDPRODUTO = ?"),
                      {int(codigo)})
             .isNull())
        r.append(int(codigo));
    Query q(c);
    // The text is cut to 60 characters, and a supplier of zero or less is sent as null instead of
    // as a number.
    q.Open(QStringLiteral("select PROD_IDPRODUTO from SP_TBPRODUTO_PROCURA(?, ?)"),
           {texto.left(60), Fornecedor > 0 ? QVariant(Fornecedor) : QVariant()});
    while (!q.Eof()) {
        const int p = q.Fields(0).AsInteger();
        // Skips the product already added by its code as well as repeats from the procedure,
        // keeping the first position of each.
        if (!r.contains(p))
            r.append(p);
        q.Next();
    }
    q.Close();
    return r;
}

// False means that the product does not exist, and p is then left unchanged. An inactive product
// still returns true, so the caller must look at Ativo.
bool LerProdutoDigitado(int Produto, TProdutoDigitadoNFEntrada& p, const QString& Definicao) {
    Connection c(Definicao);
    Query q(c);
    q.Open(QStringLiteral("select PROD_DESCRICAO, PROD_ATIVO from TBPRODUTO where "
                          "PROD_IDPRODUTO = ?"),
           {Produto});
    if (q.Eof())
        return false;
    p.Descricao = q.Fields(0).AsString();
    p.Ativo = q.Fields(1).AsString().trimmed() == QLatin1String("S");
    q.Close();
    return true;
}

// Fills t from one row joining the product with its PIS and COFINS settings. False when the
// product does not exist, with t unchanged.
bool ConsultarTributacaoProduto(int Produto, TTributacaoProdutoNFEntrada& t,
                                const QString& Definicao) {
    Connection c(Definicao);
    Query q(c);
    // The left joins keep a product that has no PIS or COFINS setting. A blank CEST is replaced by
    // one found in TB_IBPT under the product's NCM without dots, so "9303.20.00" is looked up as
    // "93032000". The fields below are read by index, so a column added in the middle shifts all
    // that follow.
    q.Open(QStringLiteral(
               "select P.PROD_DESCRICAO, P.PROD_IDUNIDADE, P.PROD_IDCSTA, P.PROD_IDCSTB, "
               "P.PROD_CSOSN, P.PROD_CODNCM, coalesce(nullif(trim(P.PROD_CEST), ''), (select "
               "first 1 I.CEST from TB_IBPT I where I.CODIGO = replace(P.PROD_CODNCM, '.', '') and "
               "nullif(trim(I.CEST), '') is not null)), P.PROD_BASEICMS, P.PROD_ICMS, "
               "P.PROD_VLRCOMPRA, P.PROD_UTILIZA_NUMSERIE, CP.CST, CP.PC_BC, CP.PC_ALIQUOTA, "
               "CC.CST, CC.PC_BC, CC.PC_ALIQUOTA from TBPRODUTO P left join TB_CONFIG_PIS CP on "
               "CP.ID = P.PROD_CFG_PIS left join TB_CONFIG_COFINS CC on CC.ID = "
               "P.PROD_CFG_COFINS where P.PROD_IDPRODUTO = ?"),
           {Produto});
    if (q.Eof())
        return false;
    t.Descricao = q.Fields(0).AsString();
    t.Unidade = q.Fields(1).AsString().trimmed();
    t.CstA = q.Fields(2).AsInteger();
    t.CstB = q.Fields(3).AsString().trimmed();
    t.Csosn = q.Fields(4).AsString().trimmed();
    t.Ncm = q.Fields(5).AsString().trimmed();
    t.Cest = q.Fields(6).AsString().trimmed();
    t.BaseICMS = q.Fields(7).AsCurrency();
    t.AliquotaICMS = q.Fields(8).AsCurrency();
    t.ValorCompra = q.Fields(9).AsCurrency();
    t.UtilizaNumSerie = q.Fields(10).AsString().trimmed() == QLatin1String("S");
    t.PisCst = q.Fields(11).AsString().trimmed();
    t.PisBase = q.Fields(12).AsCurrency();
    t.PisAliquota = q.Fields(13).AsCurrency();
    t.CofinsCst = q.Fields(14).AsString().trimmed();
    t.CofinsBase = q.Fields(15).AsCurrency();
    t.CofinsAliquota = q.Fields(16).AsCurrency();
    q.Close();
    return true;
}

bool ProdutoPossuiGrade(int Produto, const QString& Definicao) {
    Connection c(Definicao);
    // One row is enough to answer, so the query stops at the first; a null scalar means that there
    // is none.
    return !c.ExecScalar(QStringLiteral("select first 1 ID_GRADE from TB_PRODUTO_GRADE where "
                                        "ID_PRODUTO = ?"),
                         {Produto})
                .isNull();
}

// Only "P" gives "S"; anything else, an empty text included, gives "E". The comparison is
// case-sensitive.
QString TipoCFOPNFEntrada(const QString& Emitente) {
    return Emitente.trimmed() == QLatin1String("P") ? QStringLiteral("S") : QStringLiteral("E");
}

QString OperacaoCFOPNFEntrada(const QString& UFFornecedor, const QString& UFEmpresa) {
    const QString uf = UFFornecedor.trimmed().toUpper();
    // Tested before the comparison with the company's state, so "EX" gives "E" whatever UFEmpresa
    // holds.
    if (uf == QLatin1String("EX"))
        return QStringLiteral("E");
    // A supplier without a state is treated like one in the company's state. With the company in
    // "SP", " sp" gives "D" and "RJ" gives "F".
    if (uf.isEmpty() || uf == UFEmpresa.trimmed().toUpper())
        return QStringLiteral("D");
    return QStringLiteral("F");
}

// Lists the CFOPs of the type given by the issuer and of the operation given by the two states;
// those marked 'X' appear for every operation.
void CarregarCFOPsNFEntrada(MemoryTable& Destino, const QString& UFFornecedor,
                            const QString& UFEmpresa, const QString& Emitente,
                            const QString& Definicao) {
    Carregar(Destino, Definicao,
             QStringLiteral("select CFOP_IDCFOP, CFOP_DESCRESUMIDA from VWCFOP where CFOP_TIPO = "
                            "? and CFOP_OPERACAO in (?, 'X') order by CFOP_IDCFOP"),
             {TipoCFOPNFEntrada(Emitente), OperacaoCFOPNFEntrada(UFFornecedor, UFEmpresa)});
}

void CarregarTiposDocumento(MemoryTable& Destino, bool EmissaoPropria) {
    struct TTipo {
        const char* Codigo;
        const char* Descricao;
    };
    static const TTipo kTipos[] = {
        {"01", "Nota Fiscal"},
        {"02", "Nota Fiscal de Venda a Consumidor"},
        {"04", "Nota Fiscal de Produtor"},
        {"06", "Nota Fiscal/Conta de Energia Elétrica"},
        {"07", "Nota Fiscal de Serviço de Transporte"},
        {"08", "Conhecimento de Transporte Rodoviário de Cargas"},
        {"09", "Conhecimento de Transporte Aquaviário de Cargas"},
        {"10", "Conhecimento Aéreo"},
        {"11", "Conhecimento de Transporte Ferroviário de Cargas"},
        {"13", "Bilhete de Passagem Rodoviário"},
        {"14", "Bilhete de Passagem Aquaviário"},
        {"15", "Bilhete de Passagem e Nota de Bagagem"},
        {"16", "Bilhete de Passagem Ferroviário"},
        {"21", "Nota Fiscal de Serviço de Comunicação"},
        {"22", "Nota Fiscal de Serviço de Telecomunicação"},
        {"26", "Conhecimento de Transporte Multimodal de Cargas"},
        {"28", "Nota Fiscal/Conta de Fornecimento de Gás Canalizado"},
        {"29", "Nota Fiscal/Conta de Fornecimento de Água Canalizada"},
        {"55", "Nota Fiscal Eletrônica"},
        {"57", "Conhecimento de Transporte Eletrônico"},
        {"65", "Nota Fiscal de Consumidor Eletrônica"},
        {"67", "Conhecimento de Transporte Eletrônico para Outros Serviços"},
    };
    // The order matters: old content is cleared, the two fields are declared, the table is opened
    // and only then are rows appended.
    Destino.Clear();
    for (const char* campo : {"MOD_CODIGO", "MOD_DESCRICAO"}) {
        platform::db::MemoryField f;
        f.name = QString::fromLatin1(campo);
        Destino.AddField(f);
    }
    Destino.Open();
    for (const TTipo& t : kTipos) {
        const QString codigo = QString::fromLatin1(t.Codigo);
        // Own issue offers just the types 01 and 02; otherwise the whole table is listed.
        if (EmissaoPropria && codigo != QLatin1String("01") && codigo != QLatin1String("02"))
            continue;
        // The descriptions carry accents and are decoded as UTF-8; the codes are plain ASCII, so
        // Latin-1 is enough for them.
        Destino.Append({codigo, QString::fromUtf8(t.Descricao)});
    }
    Destino.First();
}

void CarregarFornecedoresNFEntrada(MemoryTable& Destino, const QString& Definicao) {
    Carregar(Destino, Definicao,
             QStringLiteral("select FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_CNPJCPF from "
                            "TBFORNECEDOR order by FOR_RAZAOSOCIAL, FOR_IDFORNECEDOR"));
    // Changes only the copy in memory, not TBFORNECEDOR. Reducing each document to digits first
    // gives the formatter the same input whether it was stored with or without punctuation.
    for (bool ok = Destino.First(); ok && !Destino.Eof(); ok = Destino.Next()) {
        Destino.Edit();
        Destino.SetValue(QStringLiteral("FOR_CNPJCPF"),
                         platform::fxutil::FormatarCPFouCNPJ(SomenteDigitos(
                             Destino.Value(QStringLiteral("FOR_CNPJCPF")).toString())));
        Destino.Post();
    }
    // The loop leaves the cursor at the end, so it goes back to the first supplier.
    Destino.First();
}

void CarregarNaturezasOperacao(MemoryTable& Destino, const QString& Definicao) {
    // Trimming inside the distinct merges texts that differ only in outer spaces, and the coalesce
    // lets null be filtered out like a blank. "order by 1" sorts by that trimmed column.
    Carregar(Destino, Definicao,
             QStringLiteral("select distinct trim(NFE_NATUREZAOPERACAO) as NATUREZA from "
                            "TBNFENTRADA where trim(coalesce(NFE_NATUREZAOPERACAO, '')) <> '' "
                            "order by 1"));
}

// Both sides are compared without punctuation, so "12.345.678/0001-99" finds a supplier stored as
// "12345678000199". If several share the document, the lowest number wins; 0 means none was found.
int FornecedorPorDocumento(const QString& Documento, const QString& Definicao) {
    const QString digitos = SomenteDigitos(Documento);
    // Without digits the search would match suppliers whose stored document is blank.
    if (digitos.isEmpty())
        return 0;
    Connection c(Definicao);
    return c
        .ExecScalar(QStringLiteral("select first 1 FOR_IDFORNECEDOR from TBFORNECEDOR where "
                                   "replace(replace(replace(replace(FOR_CNPJCPF, '.', ''), "
                                   "'/', ''), '-', ''), ' ', '') = ? order by "
                                   "FOR_IDFORNECEDOR"),
                    {digitos})
        .toInt();
}

// Returns the digits alone, whatever punctuation is stored; an unknown supplier or an empty
// document gives an empty text.
QString DocumentoFornecedor(int Fornecedor, const QString& Definicao) {
    Connection c(Definicao);
    return SomenteDigitos(c.ExecScalar(QStringLiteral("select FOR_CNPJCPF from TBFORNECEDOR where "
                                                      "FOR_IDFORNECEDOR = ?"),
                                       {Fornecedor})
                              .toString());
}

}  // namespace purchasing
