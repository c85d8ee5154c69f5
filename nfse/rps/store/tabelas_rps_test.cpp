// The RPS tables of a new database as dbinit makes it: every column the issuing reads and
// writes with its kind, widths that hold what the RPS carries, values at their limits read back
// equal, the children going with their RPS, and the national code tables seeded.
#include "nfse/rps/store/testing/banco_rps_teste.h"

#include "platform/base/currency.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QMap>
#include <QStringList>

namespace nfse {
namespace {

using platform::base::Currency;
using platform::db::Connection;
using platform::db::Query;

// i integer, t timestamp, x UTF8 text blob, s text, c money/rate numeric(18, 4).
const QMap<QString, QString> kColunas = {
    {"TB_RPS",
     "ID_RPS:i ID_NFSE:i ID_CLIENTE:i USUARIO_CADASTRO:i DTHR_CADASTRO:t DTHR_EMISSAO:t "
     "DTHR_COMPETENCIA:t DTHR_CANCELAMENTO:t NFSE_ENVIO_PENDENTE:t NFSE_CANC_PENDENTE:t "
     "XML_NFSE:x XML_PROTOCOLO:s XML_PROCOCOLO_DATAHORA:t XML_CANC:x XML_CANC_DATAHORA:t "
     "XML_CANC_PROTOCOLO:s OBSERVACOES:s NFSE_COD_TRIB_NACIONAL:s NFSE_COD_TRIB_MUNICIPIO:s "
     "NFSE_COD_NBS:s COD_TRIB_MUNICIPIO:s COD_LISTA_SERVICO:s NFSE_CCLASSTRIB:s "
     "DEST_CNPJCPF:s DEST_NOME:s DEST_ENDERECO:s DEST_NUMERO:s DEST_COMPLEMENTO:s "
     "DEST_BAIRRO:s DEST_CEP:s DEST_CIDADE:s DEST_UF:s DEST_TELEFONE:s DEST_EMAIL:s "
     "DEST_COD_MUNICIPIO:i NFSE_IND_DEST:s NFSE_TOMADOR_CNPJCPF:s "
     "NFSE_TOMADOR_INSCR_MUNICIPAL:s NFSE_TOMADOR_NOME:s NFSE_TOMADOR_ENDERECO:s "
     "NFSE_TOMADOR_NUMERO:s NFSE_TOMADOR_COMPLEMENTO:s NFSE_TOMADOR_BAIRRO:s "
     "NFSE_TOMADOR_CEP:s NFSE_TOMADOR_EMAIL:s NFSE_TOMADOR_CIDADE:s NFSE_TOMADOR_UF:s "
     "NFSE_TOMADOR_TELEFONE:s NFSE_TOMADOR_COD_MUNICIPIO:i NFSE_TOMADOR_COD_PAIS:i "
     "NFSE_TOMADOR_PAIS:s NFSE_TOMADOR_EXTERIOR:s NFSE_TOM_EXT_PAIS:s NFSE_TOM_EXT_NIF:s "
     "NFSE_TOM_EXT_NOME:s NFSE_TOM_EXT_POSTAL:s NFSE_TOM_EXT_CIDADE:s NFSE_TOM_EXT_REGIAO:s "
     "NFSE_TOM_EXT_LOGRADOURO:s NFSE_TOM_EXT_NUMERO:s NFSE_TOM_EXT_COMPLEMENTO:s "
     "NFSE_TOM_EXT_BAIRRO:s NFSE_COMEX_EXPORTACAO:s NFSE_COMEX_MODO:s NFSE_COMEX_VINCULO:s "
     "NFSE_COMEX_MOEDA:s NFSE_COMEX_FATURA:s NFSE_COMEX_FOMENTO_P:s NFSE_COMEX_FOMENTO_T:s "
     "NFSE_COMEX_MOV_TEMP:s NFSE_COMEX_DUIMP:s NFSE_COMEX_DUE:s NFSE_COMEX_MDIC:s "
     "NFSE_COMEX_CAMBIO:s NFSE_COMEX_VL_FATURA:c NFSE_COMEX_AJUSTE:c NFSE_EVT_NOME:s "
     "NFSE_EVT_ID:s NFSE_EVT_CEP:s NFSE_EVT_LOGRADOURO:s NFSE_EVT_NUMERO:s "
     "NFSE_EVT_COMPLEMENTO:s NFSE_EVT_BAIRRO:s NFSE_EVT_CIDADE_EXT:s NFSE_EVT_REGIAO_EXT:s "
     "NFSE_EVT_INICIO:t NFSE_EVT_FIM:t NFSE_EVT_MUNICIPIO:i NFSE_EVT_MUN_PRESTACAO:i "
     "NFSE_IMOV_MUNICIPIO:i NFSE_IMOV_P_COPROP:c NFSE_IMOV_VALOR_TOTAL:c "
     "NFSE_IMOV_DESC_INCOND:c NFSE_IMOV_DESC_COND:c NFSE_IMOV_VENCIMENTO:t "
     "NFSE_COND_VENCIMENTO:t ID_REGIME:i ID_FORMA_REC:i VLR_ALIQUOTA:c VLR_DEDUCOES:c "
     "NFSE_P_AJUSTE_BC_ISSQN:c VLR_DESCONTO_INCONDICIONADO:c VLR_DESCONTO:c VLR_BSCALCULO:c "
     "VLR_ISS:c RETISSQN_ORIGEM:i RETISSQN_ALIQUOTA:c RETISSQN_VLIMPOSTO:c "
     "VLR_ISS_RETIDO_FONTE:c VLR_REPASSE:c VLR_PIS:c VLR_COFINS:c VLR_IR:c VLR_CSLL:c "
     "VLR_INSS:c VLR_RETENCOES:c VLR_LIQUIDO:c NFSE_CST_PISCOFINS:s NFSE_BASE_PISCOFINS:c "
     "NFSE_ALIQ_PIS:c NFSE_ALIQ_COFINS:c NFSE_PIS_PROPRIO:c NFSE_COFINS_PROPRIO:c "
     "NFSE_CST_IBSCBS:s NFSE_CINDOP:s NFSE_IND_FINAL:s NFSE_VL_BC_IBSCBS:c NFSE_ALIQ_IBSUF:c "
     "NFSE_ALIQ_IBSMUN:c NFSE_ALIQ_CBS:c NFSE_P_RED_IBSUF:c NFSE_P_RED_IBSMUN:c "
     "NFSE_P_RED_CBS:c NFSE_P_DIF_IBSUF:c NFSE_P_DIF_IBSMUN:c NFSE_P_DIF_CBS:c "
     "NFSE_VL_IBSUF:c NFSE_VL_IBSMUN:c NFSE_VL_CBS:c"},
    {"TB_RPS_ITENS",
     "ID_RPS:i ID_RPS_ITENS:i ID_PRODUTO:i VALOR_SERVICO:c NFSE_BEM_NCM:s "
     "NFSE_BEM_DESCRICAO:s NFSE_BEM_QUANTIDADE:i"},
    {"TB_RPS_DOC_AJUSTE",
     "ID_RPS:i ID_DOCUMENTO:i CODIGO_AJUSTE:s DESCRICAO_AJUSTE:s VALOR_DOCUMENTO:c "
     "VALOR_APLICADO:c EMISSAO:t COMPETENCIA:t ORIGEM:i TIPO_CHAVE:s DESCRICAO_CHAVE:s "
     "CHAVE_DFE:s MUNICIPIO_DOCUMENTO:i NUMERO_DOCUMENTO:s DESCRICAO_DOCUMENTO:s "
     "DOCUMENTO_FORNECEDOR:s NIF_FORNECEDOR:s NOME_FORNECEDOR:s"},
    {"TB_RPS_IMOVEL",
     "ID_RPS:i ID_UNIDADE:i INSCRICAO_FISCAL:s CIB:s CEP:s LOGRADOURO:s NUMERO:s "
     "COMPLEMENTO:s BAIRRO:s"},
    {"TB_RPS_IMOVEL_AJUSTE", "ID_RPS:i ID_UNIDADE:i ID_AJUSTE:i TIPO:s DESCRICAO:s VALOR:c"},
    {"TB_RPS_COND_COBRANCA", "ID_RPS:i ID_COBRANCA:i TIPO:s DESCRICAO:s VALOR:c"},
    {"TB_RPS_COND_DETALHE", "ID_RPS:i ID_COBRANCA:i ID_DETALHE:i TIPO:s DESCRICAO:s VALOR:c"},
    {"TB_RPS_COND_DESCONTO", "ID_RPS:i ID_DESCONTO:i TIPO:s DESCRICAO:s VALOR:c"},
    {"TB_RPS_AUTIMP_ITENS", "ID_RPS_AUTIMP_ITENS:i ID_NFSE:i"},
    {"TB_NFSE_CTRIBNAC", "CODIGO:s DESCRICAO:s"},
    {"TB_NFSE_NBS", "CODIGO:s DESCRICAO:s"},
};

// One column of a table as the database catalogue declares it. ColunasDeclaradas fills it, and the
// tests use it three ways: nome and tipo to compare with kColunas, largura to check widths, and
// all three in LinhaNoLimite to make up a value that fills the column.
struct Coluna {
    QString nome;
    // A column whose declaration fits none of the five kinds holds a text starting with "?" here,
    // so it can never equal an entry of kColunas.
    QString tipo;     // as kColunas names it
    int largura = 0;  // characters of a text column
};

// The columns of a table as the database declares them, in their order.
QList<Coluna> ColunasDeclaradas(Connection& c, const QString& tabela) {
    // The columns come from Firebird's own system tables, so the tests see what dbinit really
    // created. The character set is reached by a left join because numbers and timestamps have
    // none, and an inner join would drop those columns from the list. The names are trimmed
    // because the catalogue may pad them with blanks, which would break the comparisons by name.
    Query q(c);
    q.Open(QStringLiteral("select trim(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, "
                          "F.RDB$FIELD_SCALE, F.RDB$FIELD_PRECISION, F.RDB$CHARACTER_LENGTH, "
                          "trim(CS.RDB$CHARACTER_SET_NAME)\r\n"
                          "from RDB$RELATION_FIELDS RF\r\n"
                          "join RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE\r\n"
                          "left join RDB$CHARACTER_SETS CS on CS.RDB$CHARACTER_SET_ID = "
                          "F.RDB$CHARACTER_SET_ID\r\n"
                          "where RF.RDB$RELATION_NAME = :T order by RF.RDB$FIELD_POSITION"),
           {tabela});
    QList<Coluna> colunas;
    for (; !q.Eof(); q.Next()) {
        Coluna col;
        col.nome = q.Fields(0).AsString();
        const int tipo = q.Fields(1).AsInteger();
        const int subtipo = q.Fields(2).AsInteger();
        const int escala = q.Fields(3).AsInteger();
        const int precisao = q.Fields(4).AsInteger();
        const QString charset = q.Fields(6).AsString();
        col.largura = q.Fields(5).AsInteger();
        // Integers and fixed-point numbers share storage types in Firebird, so the scale must be
        // tested too. A numeric(9, 4) is also type 8, but its scale of -4 fails this test and it
        // ends up as "?8/1/-4/9", which shows in the failure message exactly what was declared.
        if (tipo == 8 && escala == 0)
            col.tipo = "i";
        else if (tipo == 35)
            col.tipo = "t";
        else if (tipo == 261 && subtipo == 1 && charset == "UTF8")
            col.tipo = "x";
        else if (tipo == 37 && charset == "ISO8859_1")
            col.tipo = "s";
        else if (tipo == 16 && escala == -4 && precisao == 18)
            col.tipo = "c";
        else
            col.tipo =
                QStringLiteral("?%1/%2/%3/%4").arg(tipo).arg(subtipo).arg(escala).arg(precisao);
        colunas << col;
    }
    return colunas;
}

// Each test gets a new fixture and with it a new database, so rows written by one test are not
// seen by another. The catalogue reads and the limit rows go through conexao_, while the helpers
// of banco_ open a connection of their own for each call.
class TabelasRPS : public ::testing::Test {
protected:
    void SetUp() override { conexao_ = std::make_unique<Connection>(banco_.Params()); }
    // Gives the width in characters of one column. It reads the whole catalogue entry of the table
    // again on each call, which is slow but keeps no state between calls.
    int Largura(const QString& tabela, const QString& coluna) {
        for (const Coluna& c : ColunasDeclaradas(*conexao_, tabela))
            if (c.nome == coluna)
                return c.largura;
        // A missing column is reported here by name. The -1 alone would not be enough: when both
        // columns of a compared pair are missing, -1 equals -1 and the comparison would pass.
        ADD_FAILURE() << qPrintable(tabela + "." + coluna);
        return -1;
    }

    // Declared before conexao_ so that it is destroyed after it: the connection closes while its
    // database still exists.
    teste::BancoRPS banco_;
    std::unique_ptr<Connection> conexao_;
};

// Compares whole lists, so a column too many fails just as a missing one or one of another kind
// does. A column added to the schema therefore has to be added to kColunas as well. The generator
// and the search indexes of TB_RPS are checked afterwards, with exactly one index segment expected
// for each searched column.
TEST_F(TabelasRPS, EveryColumnIsThereWithItsKind) {
    for (auto t = kColunas.begin(); t != kColunas.end(); ++t) {
        QStringList declaradas;
        for (const Coluna& c : ColunasDeclaradas(*conexao_, t.key()))
            declaradas << c.nome + ":" + c.tipo;
        // Both lists are sorted before they are compared, so the position of a column in the table
        // does not matter, only its name and kind.
        declaradas.sort();
        // The expected text is cut at single blanks. Each piece of a literal in kColunas must
        // therefore keep its closing blank, or the last entry of one piece and the first of the
        // next would join into one.
        QStringList esperadas = t.value().split(' ');
        esperadas.sort();
        EXPECT_EQ(declaradas, esperadas) << qPrintable(t.key());
    }
    // NovoRPS takes its keys from this generator, so a database without it could not number a new
    // RPS.
    EXPECT_EQ(banco_
                  .Scalar("select count(*) from RDB$GENERATORS where RDB$GENERATOR_NAME = "
                          "'GEN_TB_RPS_ID'")
                  .toInt(),
              1);
    // The lists are searched by these.
    for (const char* coluna : {"ID_NFSE", "ID_CLIENTE", "DTHR_CADASTRO", "DTHR_EMISSAO"})
        EXPECT_EQ(banco_
                      .Scalar("select count(*) from RDB$INDEX_SEGMENTS S join RDB$INDICES I "
                              "on I.RDB$INDEX_NAME = S.RDB$INDEX_NAME where "
                              "I.RDB$RELATION_NAME = 'TB_RPS' and S.RDB$FIELD_NAME = :C",
                              {QString::fromLatin1(coluna)})
                      .toInt(),
                  1)
            << coluna;
}

// A column that receives a copy must be exactly as wide as its source. If it were narrower, a
// value that is valid in the company or customer record could be refused when the RPS is written.
TEST_F(TabelasRPS, TextsAreAsWideAsWhatTheRPSCopiesAndCarries) {
    // The codes a new RPS copies from the company, and the taker snapshot from the customer.
    const QList<std::pair<const char*, std::pair<const char*, const char*>>> copias = {
        {"COD_TRIB_MUNICIPIO", {"TBEMPRESA", "EMP_ISS_CODA"}},
        {"NFSE_COD_NBS", {"TBEMPRESA", "EMP_ISS_CODA"}},
        {"COD_LISTA_SERVICO", {"TBEMPRESA", "EMP_ISS_CODB"}},
        {"NFSE_COD_TRIB_NACIONAL", {"TBEMPRESA", "EMP_ISS_CODB"}},
        {"NFSE_CCLASSTRIB", {"TBEMPRESA", "EMP_NFSE_CCLASSTRIB"}},
        {"NFSE_CST_PISCOFINS", {"TBEMPRESA", "EMP_NFSE_CST_PISCOFINS"}},
        {"NFSE_TOMADOR_CNPJCPF", {"TBCLIENTE", "CLI_CNPJCPF"}},
        {"NFSE_TOMADOR_INSCR_MUNICIPAL", {"TBCLIENTE", "CLI_INSCESTRG"}},
        {"NFSE_TOMADOR_NOME", {"TBCLIENTE", "CLI_RAZAOSOCIAL"}},
        {"NFSE_TOMADOR_ENDERECO", {"TBCLIENTE", "CLI_ENDERECO"}},
        {"NFSE_TOMADOR_NUMERO", {"TBCLIENTE", "CLI_ENDNUMERO"}},
        {"NFSE_TOMADOR_COMPLEMENTO", {"TBCLIENTE", "CLI_ENDCOMPLEMENTO"}},
        {"NFSE_TOMADOR_BAIRRO", {"TBCLIENTE", "CLI_ENDBAIRRO"}},
        {"NFSE_TOMADOR_CEP", {"TBCLIENTE", "CLI_ENDCEP"}},
        {"NFSE_TOMADOR_EMAIL", {"TBCLIENTE", "CLI_EMAIL"}},
        {"NFSE_TOMADOR_CIDADE", {"TBCLIENTE", "CLI_ENDCIDADE"}},
        {"NFSE_TOMADOR_UF", {"TBCLIENTE", "CLI_ENDUF"}},
    };
    // Equality is asked for, not just enough room, so widening a column of TBEMPRESA or TBCLIENTE
    // without its counterpart in TB_RPS makes this fail.
    for (const auto& [coluna, origem] : copias)
        EXPECT_EQ(Largura("TB_RPS", coluna), Largura(origem.first, origem.second)) << coluna;
    // Descriptions of 150 characters, keys of 50.
    for (const auto& [tabela, coluna] :
         QList<std::pair<const char*, const char*>>{{"TB_RPS_DOC_AJUSTE", "DESCRICAO_AJUSTE"},
                                                    {"TB_RPS_DOC_AJUSTE", "DESCRICAO_DOCUMENTO"},
                                                    {"TB_RPS_DOC_AJUSTE", "DESCRICAO_CHAVE"},
                                                    {"TB_RPS_ITENS", "NFSE_BEM_DESCRICAO"},
                                                    {"TB_RPS_IMOVEL_AJUSTE", "DESCRICAO"},
                                                    {"TB_RPS_COND_COBRANCA", "DESCRICAO"},
                                                    {"TB_RPS_COND_DETALHE", "DESCRICAO"},
                                                    {"TB_RPS_COND_DESCONTO", "DESCRICAO"}})
        EXPECT_GE(Largura(tabela, coluna), 150) << tabela << "." << coluna;
    EXPECT_GE(Largura("TB_RPS_DOC_AJUSTE", "CHAVE_DFE"), 50);
    // This sets the lower bound of 50. The refusal of a 51-character text in the last check of
    // AnAmountBeyondTheLimitOrATextBeyondItsWidthIsRefused sets the upper one, so the two tests
    // together fix the width of XML_PROTOCOLO at 50.
    EXPECT_GE(Largura("TB_RPS", "XML_PROTOCOLO"), 50);
    EXPECT_GE(Largura("TB_RPS", "XML_CANC_PROTOCOLO"), 50);
    EXPECT_EQ(Largura("TB_NFSE_CTRIBNAC", "DESCRICAO"), 600);
    EXPECT_EQ(Largura("TB_NFSE_NBS", "DESCRICAO"), 600);
}

// A text of the column's full width in Latin-1 letters beyond ASCII.
QString TextoCheio(int largura, int semente) {
    // Twelve letters, each one character in ISO8859_1 but several of them two bytes in UTF-8. A
    // column measured in the wrong unit, or a wrong conversion on the way, would show as a refused
    // or changed text.
    const QString letras = QString::fromUtf8("ÇãÉõÜçAZ09ñß");
    QString t;
    // The seed shifts the starting letter and the alphabet wraps round. With a width of 5 and seed
    // 1 the text is "ãÉõÜç"; with seed 2 it starts at "É". Neighbouring columns thus hold
    // different texts, and a swap between them is noticed.
    for (int i = 0; i < largura; ++i)
        t += letras.at((i + semente) % letras.size());
    return t;
}

// An XML that ISO8859_1 cannot hold.
const QString kXmlUnicode = QString::fromUtf8(
    "<NFSe><xLocEmi>S\xc3\xa3o Paulo \xe2\x82\xac \xe2\x80\x94 \xe6\xbc\xa2\xe5\xad\x97 "
    "\xf0\x9f\x98\x80</xLocEmi></NFSe>");

// Writes one row of `tabela` with every column at its limit (the keys given), reads it back and
// compares column by column.
void LinhaNoLimite(Connection& c, const QString& tabela, const QMap<QString, QVariant>& chaves,
                   bool negativo) {
    // The column list is taken from the database and not from kColunas, so a new column of a known
    // kind is exercised without any change here.
    const QList<Coluna> colunas = ColunasDeclaradas(c, tabela);
    QStringList nomes;
    QStringList marcas;
    QVariantList valores;
    QList<QVariant> esperados;
    // Raised before each text column, so the first one uses seed 1 and the following ones start a
    // letter further on.
    int semente = 0;
    for (const Coluna& col : colunas) {
        // The given keys come first, since a child row filled with the limit value instead would
        // not belong to its RPS. The smallest integer is written as -2147483647 - 1 because
        // 2147483648 does not fit an int, even before the minus is applied. The time ends in 999
        // milliseconds, which a Firebird timestamp can hold. A column of unknown kind gets no
        // value here; EveryColumnIsThereWithItsKind is the test that reports it.
        QVariant v;
        if (chaves.contains(col.nome))
            v = chaves.value(col.nome);
        else if (col.tipo == "i")
            v = negativo ? -2147483647 - 1 : 2147483647;
        else if (col.tipo == "t")
            v = negativo ? QDateTime(QDate(1900, 1, 1), QTime(0, 0))
                         : QDateTime(QDate(2027, 12, 31), QTime(23, 59, 59, 999));
        else if (col.tipo == "c")
            v = QVariant::fromValue(
                Currency::FromRaw(negativo ? -999999999999999LL : 999999999999999LL));
        else if (col.tipo == "s")
            v = TextoCheio(col.largura, ++semente);
        else if (col.tipo == "x")
            v = kXmlUnicode;
        nomes << col.nome;
        // The cast tells the server that the bytes are already UTF8. Otherwise the parameter could
        // be taken in the character set of the connection, and ISO8859_1 has no place for the
        // ideographs or the emoji of kXmlUnicode.
        marcas << (col.tipo == "x"
                       ? QStringLiteral("cast(? as blob sub_type text character set UTF8)")
                       : QStringLiteral("?"));
        // The blob is sent as UTF-8 bytes, while esperados keeps the original text, so the
        // comparison at the end covers the whole way there and back.
        valores << (col.tipo == "x" ? QVariant(v.toString().toUtf8()) : v);
        esperados << v;
    }
    // The markers are bound by position, so nomes, marcas and valores must each grow by one entry
    // per column in the same pass of the loop.
    c.ExecSQL(QStringLiteral("insert into %1 (%2) values (%3)")
                  .arg(tabela, nomes.join(", "), marcas.join(", ")),
              valores);

    QStringList lidas;
    QStringList filtro;
    QVariantList chave;
    // Reading the blob as binary keeps the server from converting it to the character set of the
    // connection; the bytes are decoded only at the comparison.
    for (const Coluna& col : colunas)
        lidas << (col.tipo == "x" ? QStringLiteral("cast(%1 as blob sub_type binary)").arg(col.nome)
                                  : col.nome);
    // Condition and value are added together, so they stay paired whatever order the map yields.
    // For an item of RPS 1 the filter becomes "ID_RPS = ? and ID_RPS_ITENS = ?" with the values 1
    // and 1. The full key matters because only the first row found is compared.
    for (auto k = chaves.begin(); k != chaves.end(); ++k) {
        filtro << k.key() + " = ?";
        chave << k.value();
    }
    Query q(c);
    q.Open(QStringLiteral("select %1 from %2 where %3")
               .arg(lidas.join(", "), tabela, filtro.join(" and ")),
           chave);
    // Without a row there are no fields to read, so the function stops here. An ASSERT leaves only
    // this function, which is why the calling test asks for HasFatalFailure afterwards.
    ASSERT_FALSE(q.Eof()) << qPrintable(tabela);
    // The select list was built from colunas in order, so one index serves the field, its
    // description and its expected value. The checks are EXPECTs, so one run names all the columns
    // that differ.
    for (int i = 0; i < colunas.size(); ++i) {
        const Coluna& col = colunas[i];
        const auto& f = q.Fields(i);
        // Each kind is read through its own accessor. Amounts are compared as Currency and not as
        // floating point, where a difference in the last decimal place could be lost.
        if (col.tipo == "x")
            EXPECT_EQ(QString::fromUtf8(f.AsBytes()), esperados[i].toString())
                << qPrintable(col.nome);
        else if (col.tipo == "c")
            EXPECT_EQ(f.AsCurrency(), esperados[i].value<Currency>()) << qPrintable(col.nome);
        else if (col.tipo == "t")
            EXPECT_EQ(f.AsDateTime(), esperados[i].toDateTime()) << qPrintable(col.nome);
        else if (col.tipo == "i")
            EXPECT_EQ(f.AsInteger(), esperados[i].toInt()) << qPrintable(col.nome);
        else
            EXPECT_EQ(f.AsString(), esperados[i].toString()) << qPrintable(col.nome);
    }
}

// Writes RPS 1 with the upper limits and RPS 2 with the lower ones, each with one row in every
// child table. It then deletes the first and looks at what is left of both.
TEST_F(TabelasRPS, ARowAtEveryLimitReadsBackEqualAndItsChildrenGoWithIt) {
    for (const bool negativo : {false, true}) {
        const int rps = negativo ? 2 : 1;
        // The RPS is written before the rows that carry its key.
        LinhaNoLimite(*conexao_, "TB_RPS", {{"ID_RPS", rps}}, negativo);
        LinhaNoLimite(*conexao_, "TB_RPS_ITENS", {{"ID_RPS", rps}, {"ID_RPS_ITENS", 1}}, negativo);
        LinhaNoLimite(*conexao_, "TB_RPS_DOC_AJUSTE", {{"ID_RPS", rps}, {"ID_DOCUMENTO", 1}},
                      negativo);
        LinhaNoLimite(*conexao_, "TB_RPS_IMOVEL", {{"ID_RPS", rps}, {"ID_UNIDADE", 1}}, negativo);
        // An adjustment belongs to a unit as well as to the RPS, so it reuses ID_UNIDADE 1 of the
        // row written just before and must come after it.
        LinhaNoLimite(*conexao_, "TB_RPS_IMOVEL_AJUSTE",
                      {{"ID_RPS", rps}, {"ID_UNIDADE", 1}, {"ID_AJUSTE", 1}}, negativo);
        LinhaNoLimite(*conexao_, "TB_RPS_COND_COBRANCA", {{"ID_RPS", rps}, {"ID_COBRANCA", 1}},
                      negativo);
        // The detail hangs on ID_COBRANCA 1 in the same way, so the charge has to be there first.
        LinhaNoLimite(*conexao_, "TB_RPS_COND_DETALHE",
                      {{"ID_RPS", rps}, {"ID_COBRANCA", 1}, {"ID_DETALHE", 1}}, negativo);
        LinhaNoLimite(*conexao_, "TB_RPS_COND_DESCONTO", {{"ID_RPS", rps}, {"ID_DESCONTO", 1}},
                      negativo);
        // This table has no ID_RPS column. Its own key takes the number of the RPS, and the last
        // two checks of the test rely on that.
        LinhaNoLimite(*conexao_, "TB_RPS_AUTIMP_ITENS", {{"ID_RPS_AUTIMP_ITENS", rps}}, negativo);
        // A failed ASSERT inside LinhaNoLimite does not end this test by itself. Going on without
        // the rows would only add misleading failures to the counts below.
        if (HasFatalFailure())
            return;
    }

    // The tables that can be counted by ID_RPS. TB_RPS_AUTIMP_ITENS lacks that column and is
    // checked separately at the end.
    const QStringList filhas = {"TB_RPS_ITENS",         "TB_RPS_DOC_AJUSTE",
                                "TB_RPS_IMOVEL",        "TB_RPS_IMOVEL_AJUSTE",
                                "TB_RPS_COND_COBRANCA", "TB_RPS_COND_DETALHE",
                                "TB_RPS_COND_DESCONTO"};
    // Only the parent is deleted; the database itself has to remove the children. The counts below
    // run on other connections, so they see this deletion only once it is committed.
    conexao_->ExecSQL("delete from TB_RPS where ID_RPS = 1");
    for (const QString& t : filhas) {
        EXPECT_EQ(banco_.Scalar(QStringLiteral("select count(*) from %1 where ID_RPS = 1").arg(t))
                      .toInt(),
                  0)
            << qPrintable(t);
        // The row of RPS 2 must survive, which shows that the deletion follows the key and does
        // not empty the table.
        EXPECT_EQ(banco_.Scalar(QStringLiteral("select count(*) from %1 where ID_RPS = 2").arg(t))
                      .toInt(),
                  1)
            << qPrintable(t);
    }
    // Two rows were written, with the keys 1 and 2. One row left, and that one with key 2, shows
    // that the row numbered like the deleted RPS went with it.
    EXPECT_EQ(banco_.Scalar("select count(*) from TB_RPS_AUTIMP_ITENS").toInt(), 1);
    EXPECT_EQ(banco_.Scalar("select ID_RPS_AUTIMP_ITENS from TB_RPS_AUTIMP_ITENS").toInt(), 2);
}

TEST_F(TabelasRPS, AnAmountBeyondTheLimitOrATextBeyondItsWidthIsRefused) {
    // The updates below need a row to work on: with an empty table no value would be stored, and
    // the limits of the columns would not be put to the test.
    banco_.NovoRPS();
    // A numeric(18, 4) is kept as a 64-bit count of ten-thousandths, which ends at
    // 922337203685477.5807. The amount here has seventeen digits before the point, so it must
    // raise an error and not be stored cut or wrapped.
    EXPECT_ANY_THROW(
        conexao_->ExecSQL("update TB_RPS set VLR_LIQUIDO = 99999999999999999.9999", {}));
    // One character more than the 50 of the column. The database has to refuse it, as a protocol
    // cut short without notice would be worthless.
    EXPECT_ANY_THROW(conexao_->ExecSQL("update TB_RPS set XML_PROTOCOLO = ?", {TextoCheio(51, 0)}));
}

TEST_F(TabelasRPS, TheNationalCodesAndTheNBSCodesAreSeeded) {
    EXPECT_EQ(banco_.Scalar("select count(*) from TB_NFSE_CTRIBNAC").toInt(), 335);
    // The same 335 as the plain count above, so not a single row has a code of another length or
    // lacks its description.
    EXPECT_EQ(banco_
                  .Scalar("select count(*) from TB_NFSE_CTRIBNAC where char_length(CODIGO) = 6 "
                          "and DESCRICAO > ''")
                  .toInt(),
              335);
    // The accented letters show that the seed was loaded in the right character set; a count alone
    // would not notice damaged text.
    EXPECT_EQ(
        banco_.Scalar("select DESCRICAO from TB_NFSE_CTRIBNAC where CODIGO = '010101'").toString(),
        QString::fromUtf8("Análise e desenvolvimento de sistemas."));
    EXPECT_EQ(
        banco_.Scalar("select DESCRICAO from TB_NFSE_CTRIBNAC where CODIGO = '990101'").toString(),
        QString::fromUtf8("Serviços sem a incidência de ISSQN e ICMS"));
    // The code is looked up as nine digits without dots, the form in which the table keeps the NBS
    // codes.
    EXPECT_EQ(
        banco_.Scalar("select DESCRICAO from TB_NFSE_NBS where CODIGO = '110021000'").toString(),
        QString::fromUtf8("Locação de imóveis residenciais"));
    EXPECT_EQ(banco_.Scalar("select count(*) from TB_NFSE_NBS").toInt(), 917);
    // Counts the rows that break the format, so zero is the good result. The coalesce is needed
    // because a null description compared with '' gives unknown, and such a row would slip through
    // the count.
    EXPECT_EQ(banco_
                  .Scalar("select count(*) from TB_NFSE_NBS where char_length(CODIGO) <> 9 or "
                          "CODIGO containing '.' or coalesce(DESCRICAO, '') = ''")
                  .toInt(),
              0);
    // The placeholder without a description is no code; codes this revision lacks are not
    // invented.
    EXPECT_EQ(banco_.Scalar("select count(*) from TB_NFSE_NBS where CODIGO = '999999999'").toInt(),
              0);
    // ValidacaoItens adds these codes itself through CodigosEspeciais. If a later seed brings
    // them, this check, the total of 335 and the lookup of 990201 in that fixture's tests have to
    // change together.
    EXPECT_EQ(banco_
                  .Scalar("select count(*) from TB_NFSE_CTRIBNAC where CODIGO in ('990201', "
                          "'990301', '990401', '990501')")
                  .toInt(),
              0);
}

}  // namespace
}  // namespace nfse
