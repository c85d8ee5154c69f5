/*
 * Exercises the data module TdtmConexao against a real test database, along with the connection
 * settings taken from config.ini and the value conversions of the same module. The fixture keeps
 * two connections: outra_ writes the rows and dm_ reads them, so what a test checks has gone
 * through the database rather than through shared objects. The queries of the generated file are
 * opened by name with Abrir, which works between IniciarLeituraGeracao and EncerrarLeituraGeracao,
 * so rows are inserted before the reading starts. A derived fixture adds a month of entries, notes
 * and coupons, some of which must be left out, and the expected lists and totals prove the filters
 * and the arithmetic.
 */
#include "tools/sped/efdicmsipi/store/dtm_conexao.h"

#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tools::efdicmsipi {
namespace {

using platform::base::Currency;
using platform::db::Connection;
using platform::db::FieldType;
using platform::db::Query;

// Dereferences the parse result without looking at it, so the text must be a valid amount with a
// point as decimal separator, such as "35.858".
Currency Moeda(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// Holds one database for the whole suite and two fresh connections per test. Rows written through
// outra_ are seen by dm_ because each ExecSQL outside a transaction is committed by the time dm_
// reads.
class DtmConexaoEfd : public ::testing::Test {
protected:
    // gtest calls this once per suite, and a derived fixture inherits it, so DocumentosDoPeriodo
    // gets a database of its own through the same static pointer.
    static void SetUpTestSuite() { banco_ = new testsupport::BancoTeste(); }
    static void TearDownTestSuite() {
        delete banco_;
        // The pointer is assigned again when the next suite using this fixture starts, so it must
        // not keep the deleted address in between.
        banco_ = nullptr;
    }

    void SetUp() override {
        // gtest builds a new fixture object for each test, so this connection and dm_ carry no
        // transaction or prepared statement over from the test before.
        outra_ = std::make_unique<Connection>(banco_->Params());
        // The database outlives the test, so the rows of the previous one are removed here. Lines
        // come before their headers, and products, suppliers and customers after the documents
        // that name them, so that no delete leaves a row pointing at a missing one. A table that a
        // new test fills must be added at the right place, or be filled with "update or insert".
        for (const char* tabela :
             {"TBNFENTRADAITEM", "TBNFENTRADA", "TBNFSAIDAITEM", "TBNFSAIDA", "TBEAN",
              "TBFORNECEDOR", "TBCLIENTE", "TBREDUCAOZ", "TBEMPRESAECF", "TBSPEDFISCAL_INVENTARIO",
              "TBINVENTARIOITEM", "TBINVENTARIO", "TBCUPOMFISCALITEM", "TBCUPOMFISCAL", "TBPRODUTO",
              "TBEMPRESA", "TB_CONTADOR"}) {
            // A table name cannot be a bound parameter, so it is put into the text; the names come
            // from the fixed list above.
            outra_->ExecSQL(QStringLiteral("delete from %1").arg(QLatin1String(tabela)));
        }
        dm_ = std::make_unique<TdtmConexao>(banco_->Params());
    }

    // The third argument goes to RDZ_NUMSEQUENCIA, the number that links a reduction to the
    // printer registered under ECF_SEQUENCIAL by Ecf. The date must be ISO text with a time.
    void Reducao(int id, const char* emissao, int sequencia) {
        outra_->ExecSQL(
            QStringLiteral("insert into TBREDUCAOZ (RDZ_IDREDUCAO, RDZ_DTEMISSAO, "
                           "RDZ_NUMSEQUENCIA) values (?, ?, ?)"),
            {id, QDateTime::fromString(QString::fromLatin1(emissao), Qt::ISODate), sequencia});
    }
    void Ecf(int sequencia) {
        outra_->ExecSQL(QStringLiteral("insert into TBEMPRESAECF (ECF_SEQUENCIAL) values (?)"),
                        {sequencia});
    }
    // base and icms are percentages. The fixed values matter to the tests: origin 0 and code '20'
    // come back joined as CST "020", and the unit 'CX' is what the inventory items report. Amounts
    // are bound as Currency, so they reach the database as exact decimals.
    void Produto(int id, const char* descricao, const char* base, const char* icms) {
        outra_->ExecSQL(
            QStringLiteral("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, "
                           "PROD_IDCSTA, PROD_IDCSTB, PROD_BASEICMS, PROD_ICMS, PROD_IDUNIDADE) "
                           "values (?, ?, '22030000', 0, '20', ?, ?, 'CX')"),
            {id, QString::fromUtf8(descricao), QVariant::fromValue(Moeda(base)),
             QVariant::fromValue(Moeda(icms))});
    }

    // Static because gtest creates and destroys the fixture object around each test while the
    // database has to survive until the end of the suite. The two connections are destroyed with
    // the object, hence before the database.
    static testsupport::BancoTeste* banco_;
    std::unique_ptr<Connection> outra_;
    std::unique_ptr<TdtmConexao> dm_;
};

testsupport::BancoTeste* DtmConexaoEfd::banco_ = nullptr;

// Writes a config.ini for each case and checks the parameters that ParametrosConexaoInstalacao
// derives from it. Server, port and path come from the file, the login from two environment
// variables, and the character set is the same in every case.
TEST(ConexaoEfd, EnderecoDoConfigIniELoginDaInstalacao) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("config.ini"));
    struct Caso {
        const char* conteudo;
        const char* texto;
        bool embarcado;
    };
    // Port 3050, Firebird's default, is left out of the connection text, while 3051 is added after
    // a slash. A server key that is present but blank selects the embedded engine, whereas an
    // empty file falls back to LOCALHOST and DADOS.FDB and is not embedded. The path C:\DADOS.FDB
    // holds one backslash that must survive the reading of the file.
    const Caso casos[] = {
        {"[CONFIG]\nBancoServidor=servidor\nBancoPorta=3050\nBancoCaminho=C:\\DADOS.FDB\n",
         "servidor:C:\\DADOS.FDB", false},
        {"[CONFIG]\nBancoServidor=servidor\nBancoPorta=3051\nBancoCaminho=/dados/x.fdb\n",
         "servidor/3051:/dados/x.fdb", false},
        {"[CONFIG]\nBancoServidor=\nBancoCaminho=DADOS.FDB\n", "DADOS.FDB", true},
        {"", "LOCALHOST:DADOS.FDB", false},
    };
    // Set before the loop because the parameters are built inside it, and the expected user and
    // password below are these two values.
    qputenv("BACKOFFICE_DB_USER", "GERADOR");
    qputenv("BACKOFFICE_DB_PASSWORD", "segredo");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        QFile f(arquivo);
        // All cases share one file name, so truncating is what keeps the keys of the previous case
        // out of this one. The last case writes nothing and depends on it to get an empty file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.conteudo);
        // Closing flushes the buffered text to disk; TConfigINI opens the file by name and would
        // otherwise find it empty or partial.
        f.close();
        framework::TConfigINI config(arquivo);
        const auto p = framework::ParametrosConexaoInstalacao(config);
        EXPECT_EQ(p.Embedded(), c.embarcado);
        // The embedded engine opens the path itself (relative to the program folder).
        EXPECT_EQ(c.embarcado ? p.database : p.ConnectionText(), QString::fromLatin1(c.texto));
        EXPECT_EQ(p.charset, QStringLiteral("ISO8859_1"));
        EXPECT_EQ(p.user, QStringLiteral("GERADOR"));
        EXPECT_EQ(p.password, QStringLiteral("segredo"));
    }
    // The environment belongs to the whole process, so the variables are removed for the tests
    // that run after this one.
    qunsetenv("BACKOFFICE_DB_USER");
    qunsetenv("BACKOFFICE_DB_PASSWORD");
}

// The connection is made in the constructor of TdtmConexao, so a failure comes out of it as
// EConexaoEfd. The object is needed to look at its message, which is why the test uses try and
// catch instead of EXPECT_THROW.
TEST(ConexaoEfd, FalhaAoConectarDizPorQue) {
    QTemporaryDir pasta;
    platform::db::ConnectionParams p;
    // The temporary folder has just been created, so no database can exist under this name.
    p.database = pasta.filePath(QStringLiteral("NAOEXISTE.FDB"));
    p.user = QStringLiteral("SYSDBA");
    try {
        TdtmConexao dm(p);
        FAIL() << "conectou a um banco que não existe";
    } catch (const EConexaoEfd& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(kMensagemFalhaConexao)) << e.Mensagem().toStdString();
        // A message longer than the fixed text means that the cause was added after it; the prefix
        // alone would satisfy the line above.
        EXPECT_GT(e.Mensagem().size(), kMensagemFalhaConexao.size());
    }
}

// CheckMovimentoECF looks at the reductions whose date falls in the period and matches their
// printer number with the registered ones. It returns quietly when all match and throws
// EEcfNaoCadastrado, naming the number, when one does not.
TEST_F(DtmConexaoEfd, MovimentoEcfRecusaImpressoraNaoCadastrada) {
    const QDate inicio(2026, 3, 1);
    const QDate fim(2026, 3, 31);
    // No reduction in the period.
    EXPECT_NO_THROW(dm_->CheckMovimentoECF(inicio, fim));

    // Two reductions of one registered printer, the bounds inclusive; one outside the period
    // of an unregistered printer is not looked at.
    Ecf(3);
    Reducao(1, "2026-03-01T08:00:00", 3);
    Reducao(2, "2026-03-31T23:59:00", 3);
    // Midnight of 1 April is the first instant after the period. Printer 9 is not registered, so a
    // period that ran one instant too far would make the next check throw.
    Reducao(3, "2026-04-01T00:00:00", 9);
    EXPECT_NO_THROW(dm_->CheckMovimentoECF(inicio, fim));

    struct Caso {
        int sequencia;
        const char* mensagem;
    };
    const Caso casos[] = {
        {7, "ECF 7 não foi cadastrado para esta Empresa, favor contactar o suporte técnico!"},
        // 0 is what an unregistered number gives, so it is always refused.
        {0, "ECF 0 não foi cadastrado para esta Empresa, favor contactar o suporte técnico!"},
    };
    // Ids from 10 up belong to the cases, so the delete in the loop removes the rows of the
    // previous case and keeps reductions 1 to 3. The first case uses 10 and 11, the second 12 and
    // 13.
    int id = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sequencia);
        outra_->ExecSQL(QStringLiteral("delete from TBREDUCAOZ where RDZ_IDREDUCAO >= 10"));
        Reducao(id++, "2026-03-15T10:00:00", c.sequencia);
        // A second reduction of the same printer still has to give the plain message about one ECF
        // number, not a repeated one.
        Reducao(id++, "2026-03-16T10:00:00", c.sequencia);
        try {
            dm_->CheckMovimentoECF(inicio, fim);
            FAIL() << "aceitou a impressora " << c.sequencia;
        } catch (const EEcfNaoCadastrado& e) {
            // The expected text is compared whole and contains accents, so it is decoded as UTF-8
            // and not as Latin-1.
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.mensagem));
        }
        // The check leaves nothing open: the next statement runs.
        EXPECT_FALSE(dm_->Conexao().InTransaction());
    }
}

// Covers the way from the list of inventories to one inventory, to its items and to the work table
// TBSPEDFISCAL_INVENTARIO. One inventory has items and the other has none, so that the totals are
// tested with and without rows to add.
TEST_F(DtmConexaoEfd, InventariosComReferenciaTotalEItens) {
    // Product 1 is taxed on its full value at 18 %, product 2 on half of it at 12 %. The expected
    // bases and taxes below follow from these percentages.
    Produto(1, "Cerveja lata", "100", "18");
    Produto(2, "Água mineral", "50", "12");
    outra_->ExecSQL(
        QStringLiteral("insert into TBINVENTARIO (INV_IDINVENTARIO, INV_SITUACAO, INV_DESCRICAO, "
                       "INV_DTINVENTARIO, INV_DTIMPRESSAO, INV_REFMES, INV_REFANO) values "
                       "(4, 'F', 'Balanço 2025', '2025-12-31', '2026-01-05', 12, 2025)"));
    // This inventory gets no items on purpose: it must still be listed, with a total of zero and
    // not a null or a missing row.
    outra_->ExecSQL(
        QStringLiteral("insert into TBINVENTARIO (INV_IDINVENTARIO, INV_SITUACAO, INV_DESCRICAO, "
                       "INV_DTINVENTARIO, INV_DTIMPRESSAO, INV_REFMES, INV_REFANO) values "
                       "(5, 'A', 'Vazio', '2026-06-30', '2026-06-30', 6, 2026)"));
    outra_->ExecSQL(QStringLiteral(
        "insert into TBINVENTARIOITEM (INVI_IDINVENTARIO, INVI_IDPRODUTO, INVI_IDSITTRIBUTARIA, "
        "INVI_VLRICMS, INVI_QUANTIDADE, INVI_VLRUNITARIO) values (4, 1, 'T', 18, 10, 3.3333)"));
    outra_->ExecSQL(QStringLiteral(
        "insert into TBINVENTARIOITEM (INVI_IDINVENTARIO, INVI_IDPRODUTO, INVI_IDSITTRIBUTARIA, "
        "INVI_VLRICMS, INVI_QUANTIDADE, INVI_VLRUNITARIO) values (4, 2, 'T', 12, 2.5, 1.01)"));

    const auto lista = dm_->Inventarios();
    // The size is asserted and not merely expected, because the lines below index the list and
    // would read past its end if it were shorter.
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].id, 4);
    // Built from INV_REFMES 12 and INV_REFANO 2025, not from the inventory date or the printing
    // date, which falls in January 2026.
    EXPECT_EQ(lista[0].referencia, QStringLiteral("12/2025"));
    EXPECT_EQ(lista[0].valorTotal, Moeda("35.858"));  // 33.333 + 2.525
    EXPECT_EQ(lista[0].situacao, QStringLiteral("F"));
    EXPECT_EQ(lista[1].valorTotal, Currency());  // no items

    // The result is optional: an id that does not exist, such as 99, gives an empty value and no
    // exception.
    const auto escolhido = dm_->Inventario(4);
    ASSERT_TRUE(escolhido.has_value());
    EXPECT_EQ(escolhido->descricao, QStringLiteral("Balanço 2025"));
    EXPECT_FALSE(dm_->Inventario(99).has_value());

    const auto itens = dm_->ItensInventario(4);
    ASSERT_EQ(itens.size(), 2);
    // By description: "Água" before "Cerveja".
    EXPECT_EQ(itens[0].idProduto, 2);
    // Origin 0 and code '20' of the product are joined to three digits.
    EXPECT_EQ(itens[0].cst, QStringLiteral("020"));
    // The base is worked out on the unit price, not on the line total: the quantity of 2.5 plays
    // no part in 0.505.
    EXPECT_DOUBLE_EQ(itens[0].valorBaseIcms, 0.505);  // 1.01 x 50 %
    EXPECT_DOUBLE_EQ(itens[0].valorIcms, 0.0606);     // 0.505 x 12 %
    EXPECT_DOUBLE_EQ(itens[1].valorBaseIcms, 3.3333);
    // 3.3333 x 18 % gives six decimals, and all of them are expected, so base and tax are doubles
    // and must not be rounded to the four decimals of the price.
    EXPECT_DOUBLE_EQ(itens[1].valorIcms, 0.599994);
    // The total does use the quantity: 10 x 3.3333.
    EXPECT_EQ(itens[1].valorTotal, Moeda("33.333"));
    EXPECT_EQ(itens[1].unidade, QStringLiteral("CX"));

    // The work table: emptied and filled with the chosen inventory's products.
    outra_->ExecSQL(QStringLiteral("insert into TBSPEDFISCAL_INVENTARIO values (77)"));
    // The row 77 stands for what an earlier run left behind. It must be gone afterwards, so the
    // table is emptied before the products of inventory 4 are inserted.
    dm_->PrepararInventarioSped(4);
    EXPECT_EQ(dm_->ProdutosInventarioSped(), (QList<int>{1, 2}));
    // 0 means that no inventory was chosen: the table is still emptied, and nothing is put in its
    // place.
    dm_->PrepararInventarioSped(0);
    EXPECT_TRUE(dm_->ProdutosInventarioSped().isEmpty());
}

// Follows a coupon's discount or addition from the selection of the coupons, through their items,
// to the stored share of each item. The test works out the shares itself, and GravarRateio stores
// the amounts it is given.
TEST_F(DtmConexaoEfd, RateioDeAcrescimoEDescontoDosCupons) {
    // The discount comes before the addition in the arguments, and both are plain texts, so
    // swapping them would compile.
    const auto cupom = [&](int id, const char* emissao, const char* cancelado, const char* desconto,
                           const char* acrescimo) {
        outra_->ExecSQL(
            QStringLiteral(
                "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, "
                "CUF_VLRDESCONTO, CUF_VLRACRESCIMO) values (?, ?, ?, ?, ?)"),
            {id, QDateTime::fromString(QString::fromLatin1(emissao), Qt::ISODate),
             QString::fromLatin1(cancelado), QVariant::fromValue(Moeda(desconto)),
             QVariant::fromValue(Moeda(acrescimo))});
    };
    const auto item = [&](int cupomId, int item, const char* total, const char* cancelado) {
        outra_->ExecSQL(
            QStringLiteral("insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, "
                           "CFI_VLRTOTAL, CFI_CANCELADO) values (?, ?, ?, ?)"),
            {cupomId, item, QVariant::fromValue(Moeda(total)), QString::fromLatin1(cancelado)});
    };
    cupom(1, "2026-03-01T09:00:00", "N", "5", "0");
    cupom(2, "2026-03-31T22:00:00", "S", "4", "2");  // cancelled: addition only
    cupom(3, "2026-04-01T00:10:00", "N", "3", "3");  // outside the period
    // A discount of zero keeps this coupon out of the discount list, although it is valid and
    // inside the period.
    cupom(4, "2026-03-10T12:00:00", "N", "0", "1.5");
    item(1, 1, "10", "N");
    item(1, 2, "30", "N");
    // A cancelled line of a valid coupon. Its 99 would turn the total of 40 into 139 and so shrink
    // the shares of the other two lines.
    item(1, 3, "99", "S");
    item(2, 1, "8", "N");
    item(4, 1, "20", "N");

    const QDate i(2026, 3, 1);
    const QDate f(2026, 3, 31);
    const auto descontos = dm_->CuponsParaRateio(TipoRateioCupom::Desconto, i, f);
    // Of the four coupons, 2 is cancelled, 3 falls just after the period and 4 has no discount,
    // which leaves coupon 1.
    ASSERT_EQ(descontos.size(), 1);
    EXPECT_EQ(descontos[0].idCupom, 1);
    EXPECT_EQ(descontos[0].valor, Moeda("5"));
    EXPECT_EQ(descontos[0].totalItens, Moeda("40"));  // the cancelled item left out

    const auto acrescimos = dm_->CuponsParaRateio(TipoRateioCupom::Acrescimo, i, f);
    // Coupon 2 takes part here even though it is cancelled, unlike in the discount list. Coupon 1
    // has no addition and coupon 3 is outside the period.
    ASSERT_EQ(acrescimos.size(), 2);
    EXPECT_EQ(acrescimos[0].idCupom, 2);
    EXPECT_EQ(acrescimos[1].idCupom, 4);

    // Returns the two valid lines and leaves out the cancelled third. The returned items are
    // handed back to GravarRateio, which finds the rows to update from them.
    const auto itens = dm_->ItensParaRateio(1);
    ASSERT_EQ(itens.size(), 2);
    // The discount of 5 is shared in proportion to the line totals over 40: 5 x 10 / 40 = 1.25 and
    // 5 x 30 / 40 = 3.75. The shares add up to 5 again.
    dm_->GravarRateio(TipoRateioCupom::Desconto,
                      {{itens[0], Moeda("1.25")}, {itens[1], Moeda("3.75")}});
    // Goes to the addition column of the first line. The discount stored just before must stay as
    // it is, which the query below confirms.
    dm_->GravarRateio(TipoRateioCupom::Acrescimo, {{itens[0], Moeda("0.5")}});
    // Read through the other connection, so the values are found if GravarRateio has committed
    // them.
    Query q(*outra_);
    q.Open(
        QStringLiteral("select CFI_VLRDESCONTO_RATEIO, CFI_VLRACRESCIMO_RATEIO from "
                       "TBCUPOMFISCALITEM where CFI_IDCPFISCAL = 1 order by CFI_IDITEM"));
    EXPECT_EQ(q.Fields(0).AsCurrency(), Moeda("1.25"));
    EXPECT_EQ(q.Fields(1).AsCurrency(), Moeda("0.5"));
    q.Next();
    EXPECT_EQ(q.Fields(0).AsCurrency(), Moeda("3.75"));
    // The second line was given no addition share, and its column reads as zero.
    EXPECT_EQ(q.Fields(1).AsCurrency(), Currency());
}

// Checks records 0000 and 0005 of the company and 0100 of the accountant: the cleaning of
// documents and phones, the municipality code worked out from city and state, and the exact list
// of columns of each query.
TEST_F(DtmConexaoEfd, RegistrosDaEmpresaEDoContador) {
    // The state is in lower case and the documents and the phone carry punctuation, so that the
    // queries have something to normalise. No municipality code and no SUFRAMA number are stored
    // in this row.
    outra_->ExecSQL(QStringLiteral(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, EMP_CNPJCPF, "
        "EMP_INSCESTRG, EMP_INSCMUNICIPAL, EMP_UF, EMP_CIDADE, EMP_CEP, EMP_ENDERECO, "
        "EMP_NUMERO, EMP_COMPLEMENTO, EMP_BAIRRO, EMP_FONE, EMP_EMAIL) values (1, "
        "'Mercado Bom Preço Ltda', 'Bom Preço', '11.222.333/0001-81', '110.042.490.114', "
        "'12345', 'sp', 'São Paulo', '01001000', 'Praça da Sé', '100', 'Loja 2', 'Sé', "
        "'(11)98765-4321', 'loja@bompreco.com.br')"));
    outra_->ExecSQL(QStringLiteral(
        "insert into TB_CONTADOR (ID_CONTADOR, NOME, CPF, CRC, CNPJ, CEP, ENDERECO, NUMERO, "
        "COMPLEMENTO, BAIRRO, CIDADE, UF, FONE, FAX, EMAIL) values (1, 'Ana Contadora', "
        "'12345678909', '1SP123456', '', '20040020', 'Av. Rio Branco', '1', '', 'Centro', "
        "'Rio de Janeiro', 'RJ', '21998765432', '2133334444', 'ana@contab.com.br')"));

    // Abrir throws unless a generation reading has been started, and the rows above must be
    // committed by now to be part of it.
    dm_->IniciarLeituraGeracao();
    {
        // Abrir returns a reference to a query that the data module owns. The braces limit the
        // name q to one record and do not close the query.
        Query& q = dm_->Abrir(QStringLiteral("qrReg0000"));
        ASSERT_FALSE(q.Eof());
        EXPECT_EQ(q.FieldByName(QStringLiteral("NOME")).AsString(),
                  QStringLiteral("Mercado Bom Preço Ltda"));
        // Only the fourteen digits of 11.222.333/0001-81 remain.
        EXPECT_EQ(q.FieldByName(QStringLiteral("CNPJ")).AsString(),
                  QStringLiteral("11222333000181"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("UF")).AsString(), QStringLiteral("SP"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("IE")).AsString(), QStringLiteral("110042490114"));
        // Derived from the city and the state of the row. The match has to work although the state
        // is stored as 'sp'.
        EXPECT_EQ(q.FieldByName(QStringLiteral("COD_MUN")).AsInteger(), 3550308);
        EXPECT_EQ(q.FieldByName(QStringLiteral("IM")).AsString(), QStringLiteral("12345"));
        // A value with no source in the inserted row comes out as empty text, while the column
        // itself stays in the record.
        EXPECT_EQ(q.FieldByName(QStringLiteral("SUFRAMA")).AsString(), QString());
        // The type is checked as well as the value, because AsInteger could also succeed on a text
        // column.
        EXPECT_EQ(q.FieldByName(QStringLiteral("COD_MUN")).Type(), FieldType::Integer);
    }
    {
        Query& q = dm_->Abrir(QStringLiteral("qrReg0005"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("FANTASIA")).AsString(),
                  QStringLiteral("Bom Preço"));
        // The leading zero shows that the postal code is kept as text; as a number it would lose a
        // digit.
        EXPECT_EQ(q.FieldByName(QStringLiteral("CEP")).AsString(), QStringLiteral("01001000"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("ENDE")).AsString(), QStringLiteral("Praça da Sé"));
        // The parentheses and the dash of (11)98765-4321 are dropped.
        EXPECT_EQ(q.FieldByName(QStringLiteral("FONE")).AsString(), QStringLiteral("11987654321"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("EMAIL")).AsString(),
                  QStringLiteral("loja@bompreco.com.br"));
    }
    {
        Query& q = dm_->Abrir(QStringLiteral("qrReg0100"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("NOME")).AsString(),
                  QStringLiteral("Ana Contadora"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("CPF")).AsString(), QStringLiteral("12345678909"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("CRC")).AsString(), QStringLiteral("1SP123456"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("FONE")).AsString(), QStringLiteral("21998765432"));
        // The accountant's code comes from the accountant's own city and state, so it differs from
        // the company's 3550308 above.
        EXPECT_EQ(q.FieldByName(QStringLiteral("COD_MUN")).AsInteger(), 3304557);
    }
    // The columns of each record, in order.
    struct Colunas {
        const char* consulta;
        QStringList nomes;
    };
    // Names and order are both fixed here, so a column that is added, renamed or moved in one of
    // these queries has to be changed in this list too.
    const Colunas colunas[] = {
        {"qrReg0000", {"NOME", "CNPJ", "UF", "IE", "COD_MUN", "IM", "SUFRAMA"}},
        {"qrReg0005",
         {"FANTASIA", "CEP", "ENDE", "NUM", "COMPL", "BAIRRO", "FONE", "FAX", "EMAIL"}},
        {"qrReg0100",
         {"NOME", "CPF", "CRC", "CNPJ", "CEP", "ENDERECO", "NUM", "COMPL", "BAIRRO", "FONE", "FAX",
          "EMAIL", "COD_MUN"}},
    };
    for (const Colunas& c : colunas) {
        SCOPED_TRACE(c.consulta);
        // The three queries were already opened in this reading. Opening them again is allowed and
        // runs them afresh.
        Query& q = dm_->Abrir(QString::fromLatin1(c.consulta));
        QStringList nomes;
        for (int i = 0; i < q.FieldCount(); ++i) {
            nomes << q.Fields(i).Name();
        }
        EXPECT_EQ(nomes, c.nomes);
    }
    dm_->EncerrarLeituraGeracao();
}

// A generation reads from one transaction that sees the database as it was at the start, so
// records written at different moments of a long run agree with each other. The test also covers
// the calls that are refused inside and outside that transaction.
TEST_F(DtmConexaoEfd, GeracaoLeUmRetratoSoEPreparaCadaConsultaUmaVez) {
    outra_->ExecSQL(QStringLiteral(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, 'Antes')"));
    // No reading has been started yet, so there is no snapshot to read from and Abrir refuses to
    // run.
    EXPECT_THROW(dm_->Abrir(QStringLiteral("qrReg0000")), platform::base::EErro);

    dm_->IniciarLeituraGeracao();
    Query& primeira = dm_->Abrir(QStringLiteral("qrReg0000"));
    EXPECT_EQ(primeira.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Antes"));
    // Another workstation commits a change during the generation.
    outra_->ExecSQL(QStringLiteral("update TBEMPRESA set EMP_RAZAOSOCIAL = 'Depois'"));
    // Running the query a second time gives the same object, so a reference kept from the first
    // call now shows the rows of the second one. A caller must finish with a query before opening
    // the same name again.
    Query& segunda = dm_->Abrir(QStringLiteral("qrReg0000"));
    EXPECT_EQ(&segunda, &primeira);  // the same prepared statement
    // The committed change is not visible: the statement was run again, but within the transaction
    // that began before the update.
    EXPECT_EQ(segunda.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Antes"));
    // Preparing data inside the generation's snapshot is refused.
    EXPECT_THROW(dm_->PrepararInventarioSped(0), platform::base::EErro);
    // An unknown query name is reported as an error and not as an empty result. The reading stays
    // open and is closed normally below.
    EXPECT_THROW(dm_->Abrir(QStringLiteral("qrNaoExiste")), platform::base::EErro);
    dm_->EncerrarLeituraGeracao();

    // A second reading takes a new snapshot, and now the committed name appears.
    dm_->IniciarLeituraGeracao();
    EXPECT_EQ(
        dm_->Abrir(QStringLiteral("qrReg0000")).FieldByName(QStringLiteral("NOME")).AsString(),
        QStringLiteral("Depois"));
    dm_->EncerrarLeituraGeracao();
    // Closing the reading ends the transaction; one left open would go on showing old data to
    // later calls.
    EXPECT_FALSE(dm_->Conexao().InTransaction());
}

// The document lines of the fixture period (March 2026) and around it, for block 0's lists.
class DocumentosDoPeriodo : public DtmConexaoEfd {
protected:
    void SetUp() override {
        // Must run first: it creates outra_, which every statement below uses, and deletes the
        // rows whose ids are inserted again here.
        DtmConexaoEfd::SetUp();
        // The base fixture does not empty TBUNIDADE, so a plain insert could collide with a row
        // from an earlier test.
        outra_->ExecSQL(
            QStringLiteral("update or insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values "
                           "('CX', 'Caixa')"));
        outra_->ExecSQL(
            QStringLiteral("update or insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values "
                           "('UN', 'Unidade')"));
        // Equal products that differ by id, spread over the documents below so that a product in a
        // list tells which document brought it in. Products 1, 5 and 6 belong to valid documents;
        // 2, 3 and 4 appear in documents that must be left out.
        for (int id = 1; id <= 6; ++id) {
            Produto(id, "Produto", "100", "18");
        }
        // Replaces the 'CX' that Produto wrote on all six. Entry 1 still uses 'CX' on its line, so
        // the unit of the line and that of the product can be told apart.
        outra_->ExecSQL(
            QStringLiteral("update TBPRODUTO set PROD_IDUNIDADE = 'UN', "
                           "PROD_TIPOITEM = '00', PROD_CODNCM = '2203.00.00'"));
        // Runs after the general update, which would otherwise set the type back to '00'.
        outra_->ExecSQL(
            QStringLiteral("update TBPRODUTO set PROD_TIPOITEM = '07' where PROD_IDPRODUTO = 6"));
        // Product 1 gets two barcodes to show that the item list still gives one row per product,
        // with the lower code.
        outra_->ExecSQL(QStringLiteral(
            "insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891000100103', 1)"));
        outra_->ExecSQL(QStringLiteral(
            "insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891000100202', 1)"));
        // The document contains letters and punctuation, and no rural producer flag is set, so the
        // query has to keep the first, drop the second and supply "N" for the last.
        outra_->ExecSQL(QStringLiteral(
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_TPPESSOA, FOR_RAZAOSOCIAL, "
            "FOR_CNPJCPF, FOR_INSCESTRG, FOR_ENDCIDADE, FOR_ENDUF, FOR_ENDERECO, FOR_ENDNUMERO, "
            "FOR_ENDBAIRRO) values (10, 'J', 'Distribuidora Norte', '12.ABC.345/01DE-35', "
            "'ISENTO', 'Manaus', 'AM', 'Rua A', '5', 'Centro')"));
        // Named just by entries 3 and 4, neither of which counts, so F11 in a list of participants
        // would mean that an entry slipped through the filter.
        outra_->ExecSQL(QStringLiteral(
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL) values (11, 'Fora')"));
        outra_->ExecSQL(QStringLiteral(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_TPPESSOA, CLI_CNPJCPF, "
            "CLI_PRODUTORRURAL, CLI_ENDCIDADE, CLI_ENDUF) values (20, 'João Produtor', 'F', "
            "'123.456.789-09', 'S', 'Campinas', 'SP')"));
        // Named just by the cancelled note 2, so it must be missing from the participants.
        outra_->ExecSQL(QStringLiteral(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL) values (21, 'Cancelado')"));
        // Entries: closed in the period (product 1 in CX), open (product 2), closed but not
        // for the file (product 3), closed in April (product 4).
        Entrada(1, 10, "F", "S", "2026-03-01", 1, "CX");
        Entrada(2, 10, "A", "S", "2026-03-10", 2, "UN");
        Entrada(3, 11, "F", "N", "2026-03-10", 3, "UN");
        Entrada(4, 11, "F", "S", "2026-04-01", 4, "UN");
        // Outgoing notes: emitted on the last day (product 5), cancelled (product 4).
        Saida(1, 20, "E", "2026-03-31T23:30:00", 5);
        Saida(2, 21, "C", "2026-03-15T10:00:00", 4);
        // Coupons: an NFC-e line (product 6) and a cancelled ECF coupon (product 2).
        outra_->ExecSQL(QStringLiteral(
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, DFE_MODELO) "
            "values (1, '2026-03-05 10:00:00', 'N', 65)"));
        outra_->ExecSQL(QStringLiteral(
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_IDUNIDADE) values (1, 1, 6, 'UN')"));
        outra_->ExecSQL(QStringLiteral(
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO) "
            "values (2, '2026-03-05 11:00:00', 'S')"));
        outra_->ExecSQL(QStringLiteral(
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_IDUNIDADE) values (2, 1, 2, 'UN')"));
    }

    // Writes an entry of document type '55' with a single line numbered 1. The one date serves as
    // issue date and entry date, and the note number is 100 plus the id.
    void Entrada(int id, int fornecedor, const char* situacao, const char* sped,
                 const char* entrada, int produto, const char* unidade) {
        outra_->ExecSQL(
            QStringLiteral("insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_IDFORNECEDOR, "
                           "NFE_SITUACAO, NFE_SPEDFISCAL, NFE_DTEMISSAO, NFE_DTENTRADA, "
                           "NFE_NUMERO, NFE_IDTIPODOCUMENTO) values (?, ?, ?, ?, ?, ?, ?, '55')"),
            {id, fornecedor, QString::fromLatin1(situacao), QString::fromLatin1(sped),
             QDate::fromString(QString::fromLatin1(entrada), Qt::ISODate),
             QDate::fromString(QString::fromLatin1(entrada), Qt::ISODate), 100 + id});
        outra_->ExecSQL(QStringLiteral("insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, "
                                       "NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO, NFEI_IDUNIDADE) "
                                       "values (?, 1, ?, ?)"),
                        {id, produto, QString::fromLatin1(unidade)});
    }
    // Writes an outgoing note of type '55' in series 1, with one line in 'UN'. Its ids overlap
    // with those of the entries, so a test that reads both kinds has to look at more than the id.
    void Saida(int id, int cliente, const char* situacao, const char* emissao, int produto) {
        outra_->ExecSQL(
            QStringLiteral("insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_IDCLIENTE, "
                           "NFS_SITUACAO, NFS_DTEMISSAO, NFS_IDTIPODOCUMENTO) "
                           "values (?, 1, ?, ?, ?, '55')"),
            {id, cliente, QString::fromLatin1(situacao),
             QDateTime::fromString(QString::fromLatin1(emissao), Qt::ISODate)});
        outra_->ExecSQL(QStringLiteral("insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, "
                                       "NFSI_IDNFSAIDAITEM, NFSI_IDPRODUTO, NFSI_IDUNIDADE) "
                                       "values (?, 1, 1, ?, 'UN')"),
                        {id, produto});
    }

    // The column `coluna` of every row of a block 0 list with the given flags.
    QStringList Lista(const char* consulta, const char* coluna, QVariant entradas, QVariant saidas,
                      QVariant cupom, QVariant sat, QVariant nfce) {
        // These five parameters go to every list; the coupon flags are added below, depending on
        // the query.
        QList<ParametroEfd> p{{QStringLiteral("DT_INICIAL"), QDate(2026, 3, 1)},
                              {QStringLiteral("DT_FINAL"), QDate(2026, 3, 31)},
                              {QStringLiteral("PAR_NFENTRADA"), entradas},
                              {QStringLiteral("PAR_NFSAIDA"), saidas},
                              {QStringLiteral("PAR_NFSAIDA_A1"), 0}};
        // The participants query gets its coupon flags as zero together with PAR_CARTAO, which the
        // other lists do not receive. The arguments cupom, sat and nfce therefore have no effect
        // on qrReg0150.
        if (QByteArray(consulta) != "qrReg0150") {
            p << ParametroEfd{QStringLiteral("PAR_CUPOM"), cupom}
              << ParametroEfd{QStringLiteral("PAR_SAT"), sat}
              << ParametroEfd{QStringLiteral("PAR_NFCE"), nfce};
        } else {
            p << ParametroEfd{QStringLiteral("PAR_CUPOM"), 0}
              << ParametroEfd{QStringLiteral("PAR_SAT"), 0}
              << ParametroEfd{QStringLiteral("PAR_NFCE"), 0}
              << ParametroEfd{QStringLiteral("PAR_CARTAO"), 0};
        }
        QStringList valores;
        // Abrir leaves the query on its first row, so the loop reads before it moves on. An empty
        // result yields an empty list.
        Query& q = dm_->Abrir(QString::fromLatin1(consulta), p);
        for (; !q.Eof(); q.Next()) {
            valores << q.FieldByName(QString::fromLatin1(coluna)).AsString();
        }
        return valores;
    }
};

// Runs the three lists of block 0 with different options and compares the rows they return. An
// option that is zero or null must leave out its documents altogether.
TEST_F(DocumentosDoPeriodo, ParticipantesUnidadesEItensSeguemAsOpcoes) {
    dm_->IniciarLeituraGeracao();
    // A default QVariant is bound as null, which has to behave like an option that is switched
    // off.
    const QVariant nulo;
    struct Caso {
        const char* nome;
        const char* consulta;
        const char* coluna;
        QVariant entradas, saidas, cupom, sat, nfce;
        QStringList esperado;
    };
    // Participant codes are the id with a letter in front: F for a supplier, C for a customer.
    // With every option on, the items are 1, 5 and 6. The entries alone give 1, since entry 2 is
    // open, 3 is not for the file and 4 is from April. The ECF option alone gives nothing, because
    // the single coupon of that kind is cancelled.
    const Caso casos[] = {
        {"participantes de entradas e saídas",
         "qrReg0150",
         "COD_PART",
         1,
         1,
         0,
         0,
         0,
         {"F10", "C20"}},
        {"participantes só das entradas", "qrReg0150", "COD_PART", 1, 0, 0, 0, 0, {"F10"}},
        {"participantes com as opções nulas", "qrReg0150", "COD_PART", nulo, nulo, 0, 0, 0, {}},
        {"itens de tudo", "qrReg0200", "COD_ITEM", 1, 1, 1, 1, 1, {"1", "5", "6"}},
        {"itens das entradas", "qrReg0200", "COD_ITEM", 1, 0, 0, 0, 0, {"1"}},
        {"itens das saídas", "qrReg0200", "COD_ITEM", 0, 1, nulo, nulo, nulo, {"5"}},
        {"itens das NFC-e", "qrReg0200", "COD_ITEM", 0, 0, 0, 0, 1, {"6"}},
        {"itens do ECF (só o cupom cancelado)", "qrReg0200", "COD_ITEM", 0, 0, 1, 0, 0, {}},
        {"unidades das entradas: a da linha e a do produto",
         "qrReg0190",
         "UNID",
         1,
         0,
         0,
         0,
         0,
         {"CX", "UN"}},
        {"descrições das unidades", "qrReg0190", "DESCR", 1, 0, 0, 0, 0, {"Caixa", "Unidade"}},
        {"nenhuma unidade sem documentos", "qrReg0190", "UNID", 0, 0, 0, 0, 0, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // All cases run in the same reading and reuse the prepared queries, so a flag kept over
        // from the previous case would show up as extra rows.
        EXPECT_EQ(Lista(c.consulta, c.coluna, c.entradas, c.saidas, c.cupom, c.sat, c.nfce),
                  c.esperado);
    }

    // A flag left out of a later run is null (off), not the earlier run's value.
    EXPECT_EQ(Lista("qrReg0200", "COD_ITEM", 0, 1, 0, 0, 0), (QStringList{"5"}));
    {
        // With nothing but the dates given, every option is null and no document is selected,
        // although this same query returned product 5 just before.
        Query& q = dm_->Abrir(QStringLiteral("qrReg0200"),
                              {{QStringLiteral("DT_INICIAL"), QDate(2026, 3, 1)},
                               {QStringLiteral("DT_FINAL"), QDate(2026, 3, 31)}});
        EXPECT_TRUE(q.Eof());
    }

    // The participants' fields.
    Query& p =
        dm_->Abrir(QStringLiteral("qrReg0150"), {{QStringLiteral("DT_INICIAL"), QDate(2026, 3, 1)},
                                                 {QStringLiteral("DT_FINAL"), QDate(2026, 3, 31)},
                                                 {QStringLiteral("PAR_NFENTRADA"), 1},
                                                 {QStringLiteral("PAR_NFSAIDA"), 1},
                                                 {QStringLiteral("PAR_NFSAIDA_A1"), 0},
                                                 {QStringLiteral("PAR_CUPOM"), 0},
                                                 {QStringLiteral("PAR_SAT"), 0},
                                                 {QStringLiteral("PAR_NFCE"), 0},
                                                 {QStringLiteral("PAR_CARTAO"), 0}});
    // An alphanumeric CNPJ keeps its letters.
    EXPECT_EQ(p.FieldByName(QStringLiteral("CNPJOUCPF")).AsString(),
              QStringLiteral("12ABC34501DE35"));
    EXPECT_EQ(p.FieldByName(QStringLiteral("TIPO")).AsString(), QStringLiteral("J"));
    EXPECT_EQ(p.FieldByName(QStringLiteral("IE")).AsString(), QStringLiteral("ISENTO"));
    // Comes from the supplier's city and state, as for the company.
    EXPECT_EQ(p.FieldByName(QStringLiteral("COD_MUN")).AsInteger(), 1302603);
    // The supplier's row has no value for this flag, and the query turns that into "N" instead of
    // passing on a null.
    EXPECT_EQ(p.FieldByName(QStringLiteral("PRODUTOR_RURAL")).AsString(), QStringLiteral("N"));
    // The supplier comes first and the customer second, in the same order as F10 and C20 above.
    p.Next();
    EXPECT_EQ(p.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("João Produtor"));
    EXPECT_EQ(p.FieldByName(QStringLiteral("CNPJOUCPF")).AsString(), QStringLiteral("12345678909"));
    EXPECT_EQ(p.FieldByName(QStringLiteral("TIPO")).AsString(), QStringLiteral("F"));
    EXPECT_EQ(p.FieldByName(QStringLiteral("PRODUTOR_RURAL")).AsString(), QStringLiteral("S"));
    EXPECT_EQ(p.FieldByName(QStringLiteral("COD_MUN")).AsInteger(), 3509502);

    // The item's fields: the lowest barcode, the NCM's chapter as its genre.
    Query& i =
        dm_->Abrir(QStringLiteral("qrReg0200"), {{QStringLiteral("DT_INICIAL"), QDate(2026, 3, 1)},
                                                 {QStringLiteral("DT_FINAL"), QDate(2026, 3, 31)},
                                                 {QStringLiteral("PAR_NFENTRADA"), 1},
                                                 {QStringLiteral("PAR_NFSAIDA"), 1},
                                                 {QStringLiteral("PAR_NFSAIDA_A1"), 0},
                                                 {QStringLiteral("PAR_CUPOM"), 1},
                                                 {QStringLiteral("PAR_SAT"), 1},
                                                 {QStringLiteral("PAR_NFCE"), 1}});
    // The first row is product 1, the one with two barcodes.
    EXPECT_EQ(i.FieldByName(QStringLiteral("COD_BARRA")).AsString(),
              QStringLiteral("7891000100103"));
    EXPECT_EQ(i.FieldByName(QStringLiteral("UNID_INV")).AsString(), QStringLiteral("UN"));
    EXPECT_EQ(i.FieldByName(QStringLiteral("UNID_DESC")).AsString(), QStringLiteral("Unidade"));
    // The NCM keeps the dots it was stored with, unlike the documents and phones. The genre on the
    // next line is its first two digits.
    EXPECT_EQ(i.FieldByName(QStringLiteral("COD_NCM")).AsString(), QStringLiteral("2203.00.00"));
    EXPECT_EQ(i.FieldByName(QStringLiteral("COD_GEN")).AsString(), QStringLiteral("22"));
    EXPECT_EQ(i.FieldByName(QStringLiteral("ALIQ_ICMS")).AsCurrency(), Moeda("18"));
    // The scale is part of the result: 18 is a rate with two decimals, which a comparison of the
    // value alone would not show.
    EXPECT_EQ(i.FieldByName(QStringLiteral("ALIQ_ICMS")).Scale(), 2);
    // The rows are products 1, 5 and 6, so two steps lead to the last one, which alone has item
    // type '07'.
    i.Next();
    i.Next();
    EXPECT_EQ(i.FieldByName(QStringLiteral("TIPO_ITEM")).AsString(), QStringLiteral("07"));
    dm_->EncerrarLeituraGeracao();
}

// Checks the list of notes (C100), the lines of one entry (C170) and the summary by tax code, CFOP
// and rate (C190). The added documents cover each situation code and the cases that must not
// appear among the notes.
TEST_F(DocumentosDoPeriodo, NotasComItensEResumoAnalitico) {
    // A supplier's entry with three lines, two of one CST/CFOP/rate; an own-issue entry that
    // the company's own notes already carry; the company's outgoing notes in each situation.
    outra_->ExecSQL(QStringLiteral(
        "update TBNFENTRADA set NFE_SERIE = '1', NFE_CHAVE = "
        "'35260312345678000199550010000001011000001010', "
        "NFE_VLRNOTAFISCAL = 130, NFE_VLRPRODUTO = 120, NFE_VLRBASEICMS = 100, NFE_VLRICMS = 18, "
        "NFE_VLRIPI = 10, NFE_APRAZO = 'S', NFE_MODFRETE = 'F' where NFE_IDNFENTRADA = 1"));
    // Runs while entry 1 still has a single line. After the two inserts below, the same condition
    // would overwrite their values as well.
    outra_->ExecSQL(QStringLiteral(
        "update TBNFENTRADAITEM set NFEI_IDCSTA = 0, NFEI_IDCSTB = '00', NFEI_IDCFOP = 1102, "
        "NFEI_VLRALIQUOTA = 18, NFEI_QUANTDIGITADA = 2, NFEI_VLRTOTAL = 50, NFEI_ICMS_VBC = 50, "
        "NFEI_ICMS_VICMS = 9, NFEI_VLRIPI = 5, NFEI_PIS_CST = '50', NFEI_PIS_VALOR = 0.83, "
        "NFEI_COFINS_CST = '50', NFEI_COFINS_VALOR = 3.8 where NFEI_IDNFENTRADA = 1"));
    outra_->ExecSQL(QStringLiteral(
        "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO, "
        "NFEI_IDUNIDADE, NFEI_IDCSTA, NFEI_IDCSTB, NFEI_IDCFOP, NFEI_VLRALIQUOTA, "
        "NFEI_QUANTDIGITADA, NFEI_VLRTOTAL, NFEI_ICMS_VBC, NFEI_ICMS_VICMS, NFEI_VLRIPI, "
        "NFEI_PIS_VALOR, NFEI_COFINS_VALOR) values (1, 2, 2, 'UN', 0, '00', 1102, 18, 1, 50, "
        "50, 9, 5, 0.82, 3.8)"));
    // A line with another CST and CFOP and no tax amounts. It has to form a row of its own in the
    // summary, with zeros where the columns are null.
    outra_->ExecSQL(QStringLiteral(
        "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO, "
        "NFEI_IDUNIDADE, NFEI_IDCSTA, NFEI_IDCSTB, NFEI_IDCFOP, NFEI_VLRALIQUOTA, "
        "NFEI_QUANTDIGITADA, NFEI_VLRTOTAL, NFEI_BASEICMS) values (1, 3, 3, 'UN', 0, '60', 1403, "
        "0, 4, 20, 100)"));
    // This entry is closed, dated in March and meant for the file, so the issuer type 'P' set next
    // is the one thing that keeps it out.
    Entrada(5, 10, "F", "S", "2026-03-20", 1, "UN");
    outra_->ExecSQL(
        QStringLiteral("update TBNFENTRADA set NFE_TPEMITENTE = 'P' where NFE_IDNFENTRADA = 5"));
    Saida(3, 20, "D", "2026-03-20T09:00:00", 1);
    // An outgoing note that becomes an incoming operation through NFS_TIPO = 'E'. It is expected
    // with operation "0" and the company as issuer.
    Saida(4, 20, "E", "2026-03-21T09:00:00", 2);
    outra_->ExecSQL(
        QStringLiteral("update TBNFSAIDA set NFS_TIPO = 'E', NFS_TPFRETE = 'T' "
                       "where NFS_IDNFSAIDA = 4"));
    // Becomes document type '65' below and so leaves the list of goods notes, although it is
    // issued within the period.
    Saida(5, 20, "E", "2026-03-22T09:00:00", 2);
    outra_->ExecSQL(
        QStringLiteral("update TBNFSAIDA set NFS_IDTIPODOCUMENTO = '65' where NFS_IDNFSAIDA = 5"));
    // The line has a discount and freight that cancel each other out, and a base reduced to 50 %.
    outra_->ExecSQL(QStringLiteral(
        "update TBNFSAIDAITEM set NFSI_IDCSTA = 0, NFSI_IDCSTB = '20', NFSI_IDCFOP = 5102, "
        "NFSI_VLRALIQUOTA = 12, NFSI_BASEICMS = 50, NFSI_VLRTOTAL = 100, NFSI_VLRDESCONTO = 10, "
        "NFSI_FRETE = 10, NFSI_VLRBASEICMS = 50, NFSI_VLRICMS = 6 where NFSI_IDNFSAIDA = 1"));

    dm_->IniciarLeituraGeracao();
    const QList<ParametroEfd> periodo{{QStringLiteral("DT_INICIAL"), QDate(2026, 3, 1)},
                                      {QStringLiteral("DT_FINAL"), QDate(2026, 3, 31)},
                                      {QStringLiteral("PAR_NFENTRADA"), 1},
                                      {QStringLiteral("PAR_NFSAIDA"), 1}};
    struct Nota {
        int id;
        QString serie, operacao, emitente, participante, situacao, frete;
    };
    QList<Nota> notas;
    // The same parameter list drives a query that joins entries and outgoing notes in one result,
    // which is why the operation and issuer columns are read along with the id.
    Query& c100 = dm_->Abrir(QStringLiteral("qrRegC100"), periodo);
    for (; !c100.Eof(); c100.Next()) {
        const auto t = [&](const char* c) {
            return c100.FieldByName(QString::fromLatin1(c)).AsString();
        };
        notas.append({c100.FieldByName(QStringLiteral("ID")).AsInteger(), t("IDSERIE"),
                      t("IND_OPER"), t("IND_EMIT"), t("COD_PART"), t("COD_SIT"), t("IND_FRT")});
        // Both conditions are needed: outgoing note 1 has the same id, and note 4 is also an
        // operation "0".
        if (notas.last().id == 1 && notas.last().operacao == QStringLiteral("0")) {
            EXPECT_EQ(c100.FieldByName(QStringLiteral("VL_DOC")).AsCurrency(), Moeda("130"));
            // Summed over the lines: 0.83 + 0.82 = 1.65, and 3.8 + 3.8 = 7.6 for COFINS on the
            // next line. The third line has neither value and must not turn the sum into null.
            EXPECT_EQ(c100.FieldByName(QStringLiteral("VL_PIS")).AsCurrency(), Moeda("1.65"));
            EXPECT_EQ(c100.FieldByName(QStringLiteral("VL_COFINS")).AsCurrency(), Moeda("7.6"));
            EXPECT_EQ(c100.FieldByName(QStringLiteral("IND_PGTO")).AsString(), QStringLiteral("1"));
            EXPECT_EQ(c100.FieldByName(QStringLiteral("DT_E_S")).AsDate(), QDate(2026, 3, 1));
            EXPECT_EQ(c100.FieldByName(QStringLiteral("CHV_NFE")).AsString().size(), 44);
        }
    }
    // Entries by entry date, then the company's notes by issue date; the open entry, the
    // entry left out of the file, the own-issue entry and the NFC-e are not notes of goods.
    const QList<std::tuple<int, const char*, const char*, const char*, const char*, const char*>>
        esperado{{1, "0", "1", "F10", "00", "1"},
                 {2, "1", "0", "C21", "02", "9"},
                 {3, "1", "0", "C20", "04", "9"},
                 {4, "2", "0", "C20", "00", "2"},
                 {1, "1", "0", "C20", "00", "9"}};
    // Asserted because the loop indexes both lists. Outgoing note 1 comes last, after 2, 3 and 4,
    // because its date is 31 March and the order follows the date, not the id.
    ASSERT_EQ(notas.size(), esperado.size());
    for (int k = 0; k < notas.size(); ++k) {
        SCOPED_TRACE(k);
        const auto& [id, op, emi, part, sit, frt] = esperado[k];
        EXPECT_EQ(notas[k].id, id);
        EXPECT_EQ(notas[k].operacao, QLatin1String(op));
        EXPECT_EQ(notas[k].emitente, QLatin1String(emi));
        EXPECT_EQ(notas[k].participante, QLatin1String(part));
        // Situation E gives "00", a cancelled C gives "02" and D gives "04". Cancelled and refused
        // notes stay in this list, unlike in the lists of block 0.
        EXPECT_EQ(notas[k].situacao, QLatin1String(sit));
        // An entry with 'F' gives "1", a note with 'T' gives "2", and a note without a freight
        // type gives "9".
        EXPECT_EQ(notas[k].frete, QLatin1String(frt));
    }

    // The entry's lines with the document's quantity and unit.
    Query& c170 =
        dm_->Abrir(QStringLiteral("qrRegC170"), {{QStringLiteral("ID_NF"), 1},
                                                 {QStringLiteral("ID_SERIE"), QString()},
                                                 {QStringLiteral("ID_TIPO"), QStringLiteral("X")}});
    QStringList linhas;
    for (; !c170.Eof(); c170.Next()) {
        // All five texts go into one arg call, which replaces the markers together, so a percent
        // sign inside a value is not taken for a marker.
        linhas << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(c170.FieldByName(QStringLiteral("NUM_ITEM")).AsString(),
                           c170.FieldByName(QStringLiteral("QTD")).AsString(),
                           c170.FieldByName(QStringLiteral("UNID")).AsString(),
                           c170.FieldByName(QStringLiteral("CST_ICMS")).AsString(),
                           c170.FieldByName(QStringLiteral("CFOP")).AsString());
    }
    EXPECT_EQ(linhas, (QStringList{"1 2 CX 000 1102", "2 1 UN 000 1102", "3 4 UN 060 1403"}));

    // The analytic rows summed by CST, CFOP and rate.
    const auto analitico = [&](int id, int serie, int entradas, int propria, int saidas) {
        QStringList r;
        Query& q = dm_->Abrir(QStringLiteral("qrRegC190"),
                              {{QStringLiteral("PAR_IDNF"), id},
                               {QStringLiteral("PAR_SERIE"), serie},
                               {QStringLiteral("PAR_ENTRADAS"), entradas},
                               {QStringLiteral("PAR_ENTRADAS_PROPRIA"), propria},
                               {QStringLiteral("PAR_SAIDAS"), saidas}});
        // One line of text per summary row, in the order of the query, so the comparison also
        // checks the sorting by CST.
        for (; !q.Eof(); q.Next()) {
            r << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                     .arg(q.FieldByName(QStringLiteral("CST_ICMS")).AsString(),
                          q.FieldByName(QStringLiteral("CFOP")).AsString(),
                          q.FieldByName(QStringLiteral("ALIQ_ICMS")).AsString(),
                          q.FieldByName(QStringLiteral("VL_OPR")).AsString(),
                          q.FieldByName(QStringLiteral("VL_BC_ICMS")).AsString(),
                          q.FieldByName(QStringLiteral("VL_ICMS")).AsString(),
                          q.FieldByName(QStringLiteral("VL_RED_BC")).AsString(),
                          q.FieldByName(QStringLiteral("VL_IPI")).AsString());
        }
        return r;
    };
    // The two lines with CST 000 become one row: the operation is 50 + 50 plus 5 + 5 of IPI = 110,
    // the base 50 + 50 = 100 and the tax 9 + 9 = 18. The line with CST 060 stays apart with its 20
    // and no tax, and shows no base reduction.
    EXPECT_EQ(analitico(1, 0, 1, 0, 0),
              (QStringList{"000 1102 18 110 100 18 0 10", "060 1403 0 20 0 0 0 0"}));
    // 100 - 10 + 10 of freight, half of it taxed.
    EXPECT_EQ(analitico(1, 1, 0, 0, 1), (QStringList{"020 5102 12 100 50 6 50 0"}));
    // Note 4 is the company's own note for an incoming operation, so it is read with the flag for
    // own entries and not with the one for outgoing notes.
    EXPECT_EQ(analitico(4, 1, 0, 1, 0).size(), 1);
    // Note 1 exists, but with no flag set none of the three sources is read and the result is
    // empty.
    EXPECT_TRUE(analitico(1, 1, 0, 0, 0).isEmpty());
    dm_->EncerrarLeituraGeracao();
}

// Transport documents are stored as entries of type '57' and come out in D100 and its summary D190
// instead of C100.
TEST_F(DocumentosDoPeriodo, ConhecimentosDeTransporteTomados) {
    // Needed here because the destination municipality of D100 is that of the company, and the
    // fixture inserts no company.
    outra_->ExecSQL(QStringLiteral(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_CIDADE, EMP_UF) values (1, 'São Paulo', 'SP')"));
    Entrada(6, 10, "F", "S", "2026-03-12", 1, "UN");
    // Differs from entry 6 just in being open, so its absence from D100 is due to the situation.
    Entrada(7, 10, "A", "S", "2026-03-12", 1, "UN");
    outra_->ExecSQL(
        QStringLiteral("update TBNFENTRADA set NFE_IDTIPODOCUMENTO = '57', NFE_SERIE = '1', "
                       "NFE_VLRNOTAFISCAL = 300, NFE_VLRBASEICMS = 200, NFE_VLRICMS = 24 "
                       "where NFE_IDNFENTRADA in (6, 7)"));
    // The figures agree with each other: 66.6667 % of 300 is the base of 200, and 12 % of that is
    // 24.
    outra_->ExecSQL(QStringLiteral(
        "update TBNFENTRADAITEM set NFEI_IDCSTA = 0, NFEI_IDCSTB = '20', NFEI_IDCFOP = 1353, "
        "NFEI_VLRALIQUOTA = 12, NFEI_BASEICMS = 66.6667, NFEI_VLRTOTAL = 300, "
        "NFEI_ICMS_VBC = 200, NFEI_ICMS_VICMS = 24 where NFEI_IDNFENTRADA = 6"));
    dm_->IniciarLeituraGeracao();
    Query& d100 = dm_->Abrir(QStringLiteral("qryRegD100"),
                             {{QStringLiteral("DT_INICIAL"), QDate(2026, 3, 1)},
                              {QStringLiteral("DT_FINAL"), QDate(2026, 3, 31)}});
    ASSERT_FALSE(d100.Eof());
    EXPECT_EQ(d100.FieldByName(QStringLiteral("NFE_IDNFENTRA")).AsInteger(), 6);
    EXPECT_EQ(d100.FieldByName(QStringLiteral("COD_PART")).AsString(), QStringLiteral("F10"));
    EXPECT_EQ(d100.FieldByName(QStringLiteral("VL_SERV")).AsCurrency(), Moeda("300"));
    // The part that is not taxed: 300 - 200 = 100.
    EXPECT_EQ(d100.FieldByName(QStringLiteral("VL_NT")).AsCurrency(), Moeda("100"));
    // The origin is the supplier's municipality and the destination, on the next line, the
    // company's.
    EXPECT_EQ(d100.FieldByName(QStringLiteral("COD_MUN_ORIG")).AsInteger(), 1302603);
    EXPECT_EQ(d100.FieldByName(QStringLiteral("COD_MUN_DEST")).AsInteger(), 3550308);
    d100.Next();
    EXPECT_TRUE(d100.Eof());  // the open entry is not taken
    Query& d190 =
        dm_->Abrir(QStringLiteral("qryRegD190"), {{QStringLiteral("PAR_IDNFENTRADA"), 6}});
    ASSERT_FALSE(d190.Eof());
    EXPECT_EQ(d190.FieldByName(QStringLiteral("CST_ICMS")).AsString(), QStringLiteral("020"));
    EXPECT_EQ(d190.FieldByName(QStringLiteral("CFOP")).AsString(), QStringLiteral("1353"));
    EXPECT_EQ(d190.FieldByName(QStringLiteral("VL_OPR")).AsCurrency(), Moeda("300"));
    // The reduction of the base is again the operation less the base, 300 - 200.
    EXPECT_EQ(d190.FieldByName(QStringLiteral("VL_RED_BC")).AsCurrency(), Moeda("100"));
    EXPECT_EQ(d190.FieldByName(QStringLiteral("VL_ICMS")).AsCurrency(), Moeda("24"));
    dm_->EncerrarLeituraGeracao();
}

// Covers the coupons issued as NFC-e and as CF-e SAT, whose totals are worked out from their
// lines, and then the ICMS balance of E110, which adds the chosen coupons to the notes.
TEST_F(DocumentosDoPeriodo, CuponsEletronicosEApuracao) {
    // TBSITTRIBUTARIA is not emptied between tests, hence "update or insert". The column
    // SIT_TRIBUTA separates taxed from exempt items.
    outra_->ExecSQL(QStringLiteral(
        "update or insert into TBSITTRIBUTARIA (SIT_IDSITTRIBUTARIA, SIT_DESCRICAO, SIT_TRIBUTA) "
        "values ('T', 'Tributado', 'S')"));
    outra_->ExecSQL(QStringLiteral(
        "update or insert into TBSITTRIBUTARIA (SIT_IDSITTRIBUTARIA, SIT_DESCRICAO, SIT_TRIBUTA) "
        "values ('I', 'Isento', 'N')"));
    // Product 6 (the NFC-e line of the fixture) at 18 % on 100 %; product 2 exempt.
    outra_->ExecSQL(QStringLiteral("update TBPRODUTO set PROD_IDSITTRIBUTARIA = 'T'"));
    // Must follow the update that makes every product taxed, or the exemption of product 2 would
    // be lost.
    outra_->ExecSQL(
        QStringLiteral("update TBPRODUTO set PROD_IDSITTRIBUTARIA = 'I', PROD_IDCSTB = '40' where "
                       "PROD_IDPRODUTO = 2"));
    outra_->ExecSQL(QStringLiteral(
        "update TBCUPOMFISCAL set DFE_NUMERO = 10, DFE_SERIE = 1, CUF_ECF = 3, DFE_CHAVE = "
        "'35260311222333000181650010000000101000000105' where CUF_IDCPFISCAL = 1"));
    // Done before the second line is inserted, because the condition covers the whole coupon and
    // would give that line the same 100 and 10.
    outra_->ExecSQL(QStringLiteral(
        "update TBCUPOMFISCALITEM set CFI_VLRTOTAL = 100, CFI_VLRDESCONTO = 10, CFOP = 5102 "
        "where CFI_IDCPFISCAL = 1"));
    outra_->ExecSQL(QStringLiteral(
        "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, CFI_VLRTOTAL, "
        "CFOP) values (1, 2, 2, 20, 5102)"));
    // Two CF-e SAT: one issued with a customer, one cancelled.
    // State, month, issuer, model 59, the equipment's serial, the number, the code, the digit.
    const QString chave = QStringLiteral(
        "35260311222333000181"
        "59"
        "987654321"
        "000123"
        "000001"
        "4");
    outra_->ExecSQL(
        QStringLiteral(
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, DFE_MODELO, "
            "DFE_NUMERO, DFE_CHAVE, CUF_IDCLIENTE) values (5, '2026-03-07 10:00:00', 'N', 59, 123, "
            "?, 20)"),
        {chave});
    // The addition of 2 belongs to the taxed amount, so this line counts as 52 below.
    outra_->ExecSQL(QStringLiteral(
        "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, CFI_VLRTOTAL, "
        "CFI_VLRACRESCIMO, CFOP) values (5, 1, 6, 50, 2, 5405)"));
    // Has no lines and no customer, and shares the key of coupon 5. It must appear in the list of
    // cancelled coupons and not among the issued ones.
    outra_->ExecSQL(
        QStringLiteral(
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, DFE_MODELO, "
            "DFE_NUMERO, DFE_CHAVE) values (6, '2026-03-08 10:00:00', 'S', 59, 124, ?)"),
        {chave});
    // An entry with ICMS credit and an outgoing note with a debit.
    outra_->ExecSQL(
        QStringLiteral("update TBNFENTRADAITEM set NFEI_IDCFOP = 1102, NFEI_ICMS_VICMS = 30"));
    // The update also reaches the cancelled note 2, and the one for the entries reaches the open,
    // excluded and April entries. Debits of 12.5 and credits of 30 in E110 therefore mean that one
    // note and one entry were counted.
    outra_->ExecSQL(
        QStringLiteral("update TBNFSAIDAITEM set NFSI_IDCFOP = 5102, NFSI_VLRICMS = 12.5"));

    dm_->IniciarLeituraGeracao();
    const QList<ParametroEfd> periodo{{QStringLiteral("DT_INICIAL"), QDate(2026, 3, 1)},
                                      {QStringLiteral("DT_FINAL"), QDate(2026, 3, 31)}};
    Query& nfce = dm_->Abrir(QStringLiteral("qryRegC100_NFCE"), periodo);
    ASSERT_FALSE(nfce.Eof());
    EXPECT_EQ(nfce.FieldByName(QStringLiteral("NUM_DOC")).AsString(), QStringLiteral("10"));
    EXPECT_EQ(nfce.FieldByName(QStringLiteral("ID_ECF")).AsInteger(), 3);
    EXPECT_EQ(nfce.FieldByName(QStringLiteral("COD_SIT")).AsString(), QStringLiteral("00"));
    // The goods are 100 + 20 = 120, and the document takes off the discount: 120 - 10 = 110.
    EXPECT_EQ(nfce.FieldByName(QStringLiteral("VL_DOC")).AsCurrency(), Moeda("110"));
    EXPECT_EQ(nfce.FieldByName(QStringLiteral("VL_MERC")).AsCurrency(), Moeda("120"));
    // Only the taxed line enters the base, less its discount: 100 - 10 = 90. At 18 % this gives
    // 16.2.
    EXPECT_EQ(nfce.FieldByName(QStringLiteral("VL_BC_ICMS")).AsCurrency(), Moeda("90"));
    EXPECT_EQ(nfce.FieldByName(QStringLiteral("VL_ICMS")).AsCurrency(), Moeda("16.2"));
    nfce.Next();
    EXPECT_TRUE(nfce.Eof());  // the cancelled ECF coupon of the fixture is no NFC-e

    Query& c190 =
        dm_->Abrir(QStringLiteral("qryRegC190_NFCE"), {{QStringLiteral("PAR_IDCPFISCAL"), 1}});
    QStringList linhas;
    for (; !c190.Eof(); c190.Next()) {
        linhas << c190.FieldByName(QStringLiteral("CST_ICMS")).AsString() + QChar(' ') +
                      c190.FieldByName(QStringLiteral("VL_OPR")).AsString() + QChar(' ') +
                      c190.FieldByName(QStringLiteral("VL_ICMS")).AsString();
    }
    // The exempt line has its own row with no tax. AsString writes the fraction with a comma, so
    // the text is "16,2" while Moeda above takes "16.2".
    EXPECT_EQ(linhas, (QStringList{"020 90 16,2", "040 20 0"}));

    Query& c800 = dm_->Abrir(QStringLiteral("qrRegC800"), periodo);
    ASSERT_FALSE(c800.Eof());
    // No column of the coupon row holds the serial number: it is cut out of the access key, where
    // it fills digits 23 to 31.
    EXPECT_EQ(c800.FieldByName(QStringLiteral("NR_SAT")).AsString(), QStringLiteral("987654321"));
    // The customer's document comes from TBCLIENTE, with the punctuation removed.
    EXPECT_EQ(c800.FieldByName(QStringLiteral("CNPJ_CPF")).AsString(),
              QStringLiteral("12345678909"));
    EXPECT_EQ(c800.FieldByName(QStringLiteral("VL_CFE")).AsCurrency(), Moeda("52"));
    EXPECT_EQ(c800.FieldByName(QStringLiteral("VL_OUT_DA")).AsCurrency(), Moeda("2"));
    // 18 % of 52, the line total with its addition. The field is a double here, hence the
    // comparison that tolerates floating point rounding.
    EXPECT_DOUBLE_EQ(c800.FieldByName(QStringLiteral("VL_ICMS")).AsFloat(), 9.36);
    EXPECT_EQ(c800.FieldByName(QStringLiteral("VL_ICMS")).Type(), FieldType::Double);
    // The id is copied before the query moves on, because the field shows the current row and the
    // next step goes past the end.
    const qint64 sat = c800.FieldByName(QStringLiteral("ID_CPFISCAL")).AsLargeInt();
    c800.Next();
    EXPECT_TRUE(c800.Eof());
    Query& canc = dm_->Abrir(QStringLiteral("qrRegC800CANC"), periodo);
    ASSERT_FALSE(canc.Eof());
    EXPECT_EQ(canc.FieldByName(QStringLiteral("NUM_CFE")).AsInteger(), 124);
    // Read as a number here, so the situation "02" appears as 2.
    EXPECT_EQ(canc.FieldByName(QStringLiteral("COD_SIT")).AsInteger(), 2);
    Query& c850 = dm_->Abrir(QStringLiteral("qrRegC850"), {{QStringLiteral("ID_CPFISCAL"), sat}});
    ASSERT_FALSE(c850.Eof());
    // The same CST that other queries give as the text "020" is read as an integer, which loses
    // the leading zero.
    EXPECT_EQ(c850.FieldByName(QStringLiteral("CST_ICMS")).AsInteger(), 20);
    EXPECT_EQ(c850.FieldByName(QStringLiteral("CFOP")).AsInteger(), 5405);

    // E110: the debits of the note (12.50) and of the chosen coupons, the entry's credit.
    struct Caso {
        const char* nome;
        int entradas, saidas, nfce, sat;
        const char* debitos;
        const char* creditos;
        const char* recolher;
        const char* transportar;
    };
    // Debits are 12.5 of the note, 16.2 of the NFC-e and 9.36 of the SAT: together 38.06, which
    // less the credit of 30 leaves 8.06 to pay. Without coupons 12.5 - 30 is negative, so nothing
    // is due and 17.5 is carried forward. At most one of the last two columns is above zero.
    const Caso casos[] = {
        {"tudo", 1, 1, 1, 1, "38.06", "30", "8.06", "0"},
        {"sem cupons", 1, 1, 0, 0, "12.5", "30", "0", "17.5"},
        {"só a NFC-e", 0, 0, 1, 0, "16.2", "0", "16.2", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The SAT flag is called PAR_CUPOMSAT in this query, while the lists of block 0 call it
        // PAR_SAT; the names must match those in the query text.
        Query& e110 = dm_->Abrir(QStringLiteral("qrRegE110"),
                                 {{QStringLiteral("DT_INICIAL"), QDate(2026, 3, 1)},
                                  {QStringLiteral("DT_FINAL"), QDate(2026, 3, 31)},
                                  {QStringLiteral("PAR_NFENTRADA"), c.entradas},
                                  {QStringLiteral("PAR_NFSAIDA"), c.saidas},
                                  {QStringLiteral("PAR_CUPOM"), 0},
                                  {QStringLiteral("PAR_CUPOMSAT"), c.sat},
                                  {QStringLiteral("PAR_NFCE"), c.nfce}});
        EXPECT_EQ(e110.FieldByName(QStringLiteral("VL_TOT_DEBITOS")).AsCurrency(),
                  Moeda(c.debitos));
        EXPECT_EQ(e110.FieldByName(QStringLiteral("VL_TOT_CREDITOS")).AsCurrency(),
                  Moeda(c.creditos));
        EXPECT_EQ(e110.FieldByName(QStringLiteral("VL_ICMS_RECOLHER")).AsCurrency(),
                  Moeda(c.recolher));
        EXPECT_EQ(e110.FieldByName(QStringLiteral("VL_SLD_CREDOR_TRANSPORTAR")).AsCurrency(),
                  Moeda(c.transportar));
        EXPECT_EQ(e110.FieldByName(QStringLiteral("VL_SLD_CREDOR_ANT")).AsCurrency(), Currency());
    }
    dm_->EncerrarLeituraGeracao();
}

// Follows one fiscal printer through its records: the printer (C400), its daily reduction (C405),
// the totals by tax code (C420), the items and the summary of one code (C425, C490), and the
// coupons with their lines (C460, C470). All figures come from one day of printer 3.
TEST_F(DocumentosDoPeriodo, ImpressorasFiscaisEReducoesZ) {
    outra_->ExecSQL(QStringLiteral(
        "update or insert into TBSITTRIBUTARIA (SIT_IDSITTRIBUTARIA, SIT_DESCRICAO, SIT_TRIBUTA) "
        "values ('T', 'Tributado', 'S')"));
    outra_->ExecSQL(QStringLiteral("update TBPRODUTO set PROD_IDSITTRIBUTARIA = 'T'"));
    outra_->ExecSQL(
        QStringLiteral("insert into TBEMPRESAECF (ECF_SEQUENCIAL, ECF_NUMSERIE, ECF_MODELO) values "
                       "(3, 'BE0123456789', 'MP-4200 FI')"));
    // Registered but without a reduction in the period, so C400 must skip it.
    outra_->ExecSQL(
        QStringLiteral("insert into TBEMPRESAECF (ECF_SEQUENCIAL, ECF_NUMSERIE, ECF_MODELO) values "
                       "(4, 'BE0999', 'SEM MOVIMENTO')"));
    // The gross sale of 135 is the sum of all the lines inserted below, before discount and with
    // the cancelled ones: 100 + 20 + 5 + 10.
    outra_->ExecSQL(QStringLiteral(
        "insert into TBREDUCAOZ (RDZ_IDREDUCAO, RDZ_DTEMISSAO, RDZ_NUMSEQUENCIA, "
        "RDZ_CONTREDUCAO, RDZ_CONTREINICIO, RDZ_COOFINAL, RDZ_GTFINAL, RDZ_VLRVENDABRUTA) "
        "values (7, '2026-03-05 23:00:00', 3, 120, 1, 503, 99000.5, 135)"));
    // All coupons belong to printer 3 on 5 March. The document model is left empty, as on the ECF
    // coupon of the fixture.
    const auto cupom = [&](int id, int coo, const char* cancelado) {
        outra_->ExecSQL(QStringLiteral("insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, "
                                       "CUF_CANCELADO, CUF_ECF, CUF_COOCUPOM) values (?, "
                                       "'2026-03-05 10:00:00', ?, 3, ?)"),
                        {id, QString::fromLatin1(cancelado), coo});
    };
    // codigo is the tax code printed for the line, here "1800" or "F". It is stored on the line
    // and is what the totals are grouped by, apart from the product's own tax data.
    const auto item = [&](int cupomId, int n, int produto, const char* codigo, const char* total,
                          const char* desconto, const char* cancelado) {
        outra_->ExecSQL(
            QStringLiteral("insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, "
                           "CFI_IDPRODUTO, CFI_IDUNIDADE, CFI_QUANTIDADE, CFI_SITTRIBUTARIA, "
                           "CFI_VLRTOTAL, CFI_VLRDESCONTO, CFI_CANCELADO, CFOP) values "
                           "(?, ?, ?, 'UN', 1, ?, ?, ?, ?, 5102)"),
            {cupomId, n, produto, QString::fromLatin1(codigo), QVariant::fromValue(Moeda(total)),
             QVariant::fromValue(Moeda(desconto)), QString::fromLatin1(cancelado)});
    };
    cupom(11, 501, "N");
    item(11, 1, 1, "1800", "100", "10", "N");
    item(11, 2, 3, "F", "20", "0", "N");
    item(11, 3, 1, "1800", "5", "0", "S");  // a cancelled line
    cupom(12, 502, "S");
    // The line is not marked as cancelled itself. It counts as cancelled because its coupon is,
    // and a filter on the line alone would take it for a sale.
    item(12, 1, 1, "1800", "10", "0", "N");

    dm_->IniciarLeituraGeracao();
    // The printer queries name their dates DATAINI and DATAFIM, whereas the queries by tax code
    // further down use DT_INICIAL and DT_FINAL.
    const QList<ParametroEfd> periodo{{QStringLiteral("DATAINI"), QDate(2026, 3, 1)},
                                      {QStringLiteral("DATAFIM"), QDate(2026, 3, 31)}};
    Query& c400 = dm_->Abrir(QStringLiteral("qrRegC400"), periodo);
    ASSERT_FALSE(c400.Eof());
    EXPECT_EQ(c400.FieldByName(QStringLiteral("COD_MOD")).AsString(), QStringLiteral("2D"));
    EXPECT_EQ(c400.FieldByName(QStringLiteral("ECF_FAB")).AsString(),
              QStringLiteral("BE0123456789"));
    EXPECT_EQ(c400.FieldByName(QStringLiteral("ECF_CX")).AsInteger(), 3);
    c400.Next();
    EXPECT_TRUE(c400.Eof());  // printer 4 has no reduction

    // The printer is given by its sequential number, the one C400 returned as ECF_CX, and not by
    // its serial number.
    Query& c405 = dm_->Abrir(QStringLiteral("qrRegC405"),
                             {{QStringLiteral("IDECF"), 3}, periodo[0], periodo[1]});
    ASSERT_FALSE(c405.Eof());
    EXPECT_EQ(c405.FieldByName(QStringLiteral("CRZ")).AsInteger(), 120);
    EXPECT_EQ(c405.FieldByName(QStringLiteral("NUM_COO_FIN")).AsInteger(), 503);
    EXPECT_EQ(c405.FieldByName(QStringLiteral("VL_BRT")).AsCurrency(), Moeda("135"));
    EXPECT_EQ(c405.FieldByName(QStringLiteral("DT_DOC")).AsDate(), QDate(2026, 3, 5));

    // Gets nothing but the reduction's id, so the query has to find the printer and the day from
    // the reduction itself.
    Query& c420 = dm_->Abrir(QStringLiteral("qrRegC420"), {{QStringLiteral("ID_REDUCAO"), 7}});
    QStringList totais;
    for (; !c420.Eof(); c420.Next()) {
        // The code is trimmed because it may come padded with blanks. The four totals split the
        // gross sale of 135: 20 for F1, 100 - 10 = 90 for T1800, 5 + 10 = 15 cancelled and 10 of
        // discount.
        totais << c420.FieldByName(QStringLiteral("COD_TOT_PAR")).AsString().trimmed() +
                      QChar(' ') + c420.FieldByName(QStringLiteral("VLR_ACUM_TOT")).AsString();
    }
    // The taxed and substitution sales of the valid coupon, the cancelled coupon and line, the
    // discount.
    EXPECT_EQ(totais, (QStringList{"F1 20", "T1800 90", "Can-T 15", "DT 10"}));

    // First and last day are the same: these queries are asked for the single day of the
    // reduction.
    const QList<ParametroEfd> dia{{QStringLiteral("ID_ECF"), 3},
                                  {QStringLiteral("ID_TRIB"), QStringLiteral("1800")},
                                  {QStringLiteral("DT_INICIAL"), QDate(2026, 3, 5)},
                                  {QStringLiteral("DT_FINAL"), QDate(2026, 3, 5)}};
    Query& c425 = dm_->Abrir(QStringLiteral("qrRegC425"), dia);
    ASSERT_FALSE(c425.Eof());
    EXPECT_EQ(c425.FieldByName(QStringLiteral("COD_ITEM")).AsString(), QStringLiteral("1"));
    // Of the three lines of product 1 with this code, one is cancelled and one is on a cancelled
    // coupon, which leaves 100 less the discount of 10.
    EXPECT_EQ(c425.FieldByName(QStringLiteral("VL_ITEM")).AsCurrency(), Moeda("90"));
    c425.Next();
    EXPECT_TRUE(c425.Eof());

    // The tax code is passed as ID_TRIBUTACAO here and as ID_TRIB to C425, so the list built for
    // that query cannot be used again.
    Query& c490 = dm_->Abrir(QStringLiteral("qrRegC490"),
                             {{QStringLiteral("ID_ECF"), 3},
                              {QStringLiteral("ID_TRIBUTACAO"), QStringLiteral("1800")},
                              {QStringLiteral("DT_INICIAL"), QDate(2026, 3, 5)},
                              {QStringLiteral("DT_FINAL"), QDate(2026, 3, 5)}});
    ASSERT_FALSE(c490.Eof());
    EXPECT_EQ(c490.FieldByName(QStringLiteral("ICMS_TIPO")).AsString().trimmed(),
              QStringLiteral("1800"));
    EXPECT_EQ(c490.FieldByName(QStringLiteral("VL_OPR")).AsCurrency(), Moeda("90"));
    EXPECT_EQ(c490.FieldByName(QStringLiteral("CFOP")).AsInteger(), 5102);

    Query& c460 =
        dm_->Abrir(QStringLiteral("qrRegC460"), {{QStringLiteral("IDECF"), 3},
                                                 {QStringLiteral("DATAINI"), QDate(2026, 3, 5)},
                                                 {QStringLiteral("DATAFIM"), QDate(2026, 3, 5)}});
    QStringList coupons;
    for (; !c460.Eof(); c460.Next()) {
        coupons << c460.FieldByName(QStringLiteral("NUM_DOC")).AsString() + QChar(' ') +
                       c460.FieldByName(QStringLiteral("COD_SIT")).AsString() + QChar(' ') +
                       c460.FieldByName(QStringLiteral("VL_DOC")).AsString();
    }
    // Coupon 501 is worth 100 - 10 + 20 = 110, without its cancelled line. Coupon 502 is listed
    // with situation "02" and still shows its 10.
    EXPECT_EQ(coupons, (QStringList{"501 00 110", "502 02 10"}));

    // The coupon is found by the number printed on it, 501, together with the printer, and not by
    // its id 11.
    Query& c470 = dm_->Abrir(QStringLiteral("qrRegC470"),
                             {{QStringLiteral("IDECF"), 3}, {QStringLiteral("NUM_DOC"), 501}});
    QStringList itens;
    for (; !c470.Eof(); c470.Next()) {
        itens << c470.FieldByName(QStringLiteral("COD_ITEM")).AsString() + QChar(' ') +
                     c470.FieldByName(QStringLiteral("QTD_CANC")).AsString() + QChar(' ') +
                     c470.FieldByName(QStringLiteral("CST_ICMS")).AsString();
    }
    EXPECT_EQ(itens, (QStringList{"1 0 020", "3 0 020", "1 1 020"}));
    dm_->EncerrarLeituraGeracao();
}

// Checks the conversion functions without a database. Their inputs are variants, so each one has
// to cope with null and with several types.
TEST(ValoresEfd, Conversoes) {
    struct Entre {
        QVariant valor, minimo, maximo;
        bool esperado;
    };
    // Both bounds belong to the range, and a null value or a null bound makes the result false.
    // Whole numbers, fractions and Currency are compared by value, so 4.99 is below 5 and does not
    // round up into the range; dates and texts are compared as such.
    const Entre entre[] = {
        {5, 5, 10, true},
        {10, 5, 10, true},
        {11, 5, 10, false},
        {4.99, 5, 10, false},
        {QVariant::fromValue(Moeda("7.5")), 5, 10, true},
        {QVariant(), 5, 10, false},
        {5, QVariant(), 10, false},
        {QDate(2026, 3, 31), QDate(2026, 3, 1), QDate(2026, 3, 31), true},
        {QDate(2026, 4, 1), QDate(2026, 3, 1), QDate(2026, 3, 31), false},
        {QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C"), true},
    };
    for (const Entre& e : entre) {
        SCOPED_TRACE(e.valor.toString().toStdString());
        EXPECT_EQ(ValorEntre(e.valor, e.minimo, e.maximo), e.esperado);
    }

    struct Moedas {
        QVariant valor;
        const char* esperado;
    };
    // In text, points separate thousands and the comma starts the decimals, so "1.234.567" is more
    // than a million. Null, empty and unreadable text give zero and no error. A number must not
    // take the way through text, where 12.5 would lose its point and become 125.
    const Moedas moedas[] = {
        {QStringLiteral("1.234,56"), "1234.56"},
        {QStringLiteral("12,5"), "12.5"},
        {QStringLiteral("1.234.567"), "1234567"},
        // A number is its value, whatever the process locale.
        {12.5, "12.5"},
        {QVariant::fromValue(Moeda("0.1234")), "0.1234"},
        {42, "42"},
        {QVariant(), "0"},
        {QStringLiteral("abc"), "0"},
        {QStringLiteral(""), "0"},
    };
    for (const Moedas& m : moedas) {
        SCOPED_TRACE(m.valor.toString().toStdString());
        EXPECT_EQ(ValorParaMoeda(m.valor), Moeda(m.esperado));
    }

    // Null becomes empty text.
    EXPECT_EQ(ValorParaTexto(QVariant()), QString());
    EXPECT_EQ(ValorParaTexto(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(ValorParaTexto(17), QStringLiteral("17"));
    // Blanks around the digits are ignored.
    EXPECT_EQ(ValorParaInteiro(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(ValorParaInteiro(QVariant()), 0);
    // Text that is not a whole number gives 0; it is not cut down to 1.
    EXPECT_EQ(ValorParaInteiro(QStringLiteral("1,5")), 0);
    EXPECT_EQ(ValorParaInteiro(7), 7);

    // Covers accented letters as well as plain ones. Capitals, digits and signs must come back
    // unchanged.
    const std::pair<QString, QString> letras[] = {
        {QStringLiteral("ç"), QStringLiteral("Ç")}, {QStringLiteral("ã"), QStringLiteral("Ã")},
        {QStringLiteral("ü"), QStringLiteral("Ü")}, {QStringLiteral("a"), QStringLiteral("A")},
        {QStringLiteral("z"), QStringLiteral("Z")}, {QStringLiteral("1"), QStringLiteral("1")},
        {QStringLiteral("Ç"), QStringLiteral("Ç")}, {QStringLiteral("-"), QStringLiteral("-")},
    };
    for (const auto& [de, para] : letras) {
        // The function works on one character, so each text above has to be a single UTF-16 unit,
        // with the accent as part of the letter.
        EXPECT_EQ(LetraMaiuscula(de.at(0)), para.at(0)) << de.toStdString();
    }
}

}  // namespace
}  // namespace tools::efdicmsipi
