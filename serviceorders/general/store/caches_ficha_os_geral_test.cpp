// The editor's memory tables: an order through the tables and back, the field definitions of
// an empty order, dates of 0 or less, the travel display fields and a row still being edited.
#include "serviceorders/general/store/caches_ficha_os_geral.h"

#include "serviceorders/general/testing/banco_os_geral_teste.h"

#include <gtest/gtest.h>

namespace serviceorders {
namespace {

using platform::db::MemoryTable;
using teste::M;
using teste::Momento;

// Each test gets eight fresh tables, which have no fields until the first load defines them. A
// test may load several times on the same tables, because every load redefines them and drops the
// earlier rows.
class CachesOSGeralTest : public ::testing::Test {
protected:
    // The references are bound by position, so this order must follow the declaration in
    // TCachesOSGeral. All eight have the same type, so two swapped names would still compile and
    // only fail in the checks.
    TCachesOSGeral Tabelas() {
        return {cab, produtos, servicos, objetos, duplicatas, cartoes, cheques, deslocamentos};
    }
    TRascunhoOSGeral IdaEVolta(const TRascunhoOSGeral& o) {
        CarregarCachesOSGeral(o, Tabelas());
        // The order is read into a new record, so a column that the read forgot keeps its default
        // and shows up as a difference. The tables stay loaded afterwards, and the caller looks at
        // them too.
        TRascunhoOSGeral lida;
        LerCachesOSGeral(Tabelas(), lida);
        return lida;
    }
    MemoryTable cab, produtos, servicos, objetos, duplicatas, cartoes, cheques, deslocamentos;
};

// An order with at least one row in every detail and values picked to be lost easily: four
// decimals, a negative quantity, milliseconds, a line break and a number wider than 32 bits.
TRascunhoOSGeral Completa() {
    TRascunhoOSGeral o = NovoRascunhoOSGeral(Momento(1, 9, 30, 125));
    o.Codigo = 12;
    o.Cliente = 5;
    o.Atendente = 2;
    o.Tecnico = 3;
    o.Condicao = 4;
    o.Situacao = QStringLiteral("F");
    o.APrazo = QStringLiteral("S");
    o.Observacao = QStringLiteral("LINHA 1\r\nLINHA 2");
    o.Fechamento = Momento(5, 18, 1, 999);
    o.UsuarioCancelamento = 7;
    TProdutoOSGeral p;
    p.Codigo = 10;
    p.Unidade = QStringLiteral("KG");
    // Four decimals, so a column that rounded to cents would bring back another quantity. The
    // discount of 0.0001 below does the same for the smallest step.
    p.Quantidade = M("1.2345");
    p.ValorUnitario = M("9.99");
    p.Total = M("12.33");
    p.TipoDesconto = QStringLiteral("V");
    p.TaxaDesconto = M("0.0001");
    p.Desconto = M("0.0001");
    o.Produtos = {p};
    TServicoOSGeral s;
    s.Codigo = 20;
    s.Quantidade = M("-1");
    o.Servicos = {s};
    TObjetoOSGeral b;
    b.Codigo = 1;
    b.UsuarioEntrega = 3;
    b.Descricao = QStringLiteral("FURADEIRA");
    b.Problema = QStringLiteral("NAO GIRA");
    b.Garantia = Momento(30, 0);
    b.Entrega = Momento(6, 11, 15);
    o.Objetos = {b};
    TDuplicataOSGeral d;
    d.Codigo = 1;
    d.Numero = QStringLiteral("OS000000012/01");
    d.Situacao = QStringLiteral("L");
    d.Liquidacao = Momento(6, 0);
    d.Valor = M("100");
    // 9000000000 is above 2147483647, the largest 32-bit int, so it survives only if the column
    // and the read are both 64-bit.
    d.Titulo = 9000000000LL;
    // Both rows start as the same copy. The next two lines make them differ, one with a title and
    // one with 0, so mixed-up rows would be noticed.
    o.Duplicatas = {d, d};
    o.Duplicatas[1].Codigo = 2;
    o.Duplicatas[1].Titulo = 0;
    TCartaoOSGeral k;
    k.Codigo = 1;
    // 1899-12-30 is day zero of a TDateTime, so the value is only the fraction of a day, as a time
    // column holds it. The last millisecond of the day would become 1.0, a whole day, if it were
    // rounded up.
    k.Hora = platform::base::DateTimeToTDateTime(QDate(1899, 12, 30), QTime(23, 59, 59, 999));
    k.NSU = QStringLiteral("1");
    k.Controle = 3;
    o.Cartoes = {k};
    TChequeOSGeral h;
    h.Codigo = 4;
    h.Agencia = QStringLiteral("0001");
    h.Observacao = QStringLiteral("PRE");
    h.Recebimento = 8;
    o.Cheques = {h};
    TDeslocamentoOSGeral l;
    l.Inicio = Momento(2, 8);
    l.Fim = Momento(2, 10, 59);
    l.KmInicio = 10;
    l.KmFim = 55;
    l.Placa = QStringLiteral("ABC1D23");
    o.Deslocamentos = {l};
    return o;
}

// Each case starts from Completa, applies its own change and must come back equal. The tables are
// shared by the cases, so rows left over from the case before would also be caught.
TEST_F(CachesOSGeralTest, AnOrderComesBackEqualThroughTheTables) {
    struct Caso {
        const char* nome;
        std::function<void(TRascunhoOSGeral&)> mudar;
    };
    const Caso casos[] = {
        {"every kind filled", [](TRascunhoOSGeral&) {}},
        {"a new order", [](TRascunhoOSGeral& o) { o = NovoRascunhoOSGeral(Momento(1, 0)); }},
        {"dates of 0 and empty texts",
         [](TRascunhoOSGeral& o) {
             // Zero dates are stored as null and nulls read back as 0, so these fields come back
             // equal although the tables hold no value for them.
             o.Cadastro = 0;
             o.Entrada = 0;
             o.Fechamento = 0;
             o.APrazo.clear();
             o.Objetos[0].Garantia = 0;
             o.Objetos[0].Entrega = 0;
             o.Deslocamentos[0].Fim = 0;
             o.Cartoes[0].Hora = 0;
         }},
        {"many rows of each detail",
         [](TRascunhoOSGeral& o) {
             // Five copies give six rows in each of the two details. Codes 30 to 34 and starts
             // moved by 1 to 5 days (a TDateTime counts in days) make every row different, so a
             // lost or reordered row fails the comparison.
             for (int i = 0; i < 5; ++i) {
                 o.Servicos.append(o.Servicos[0]);
                 o.Servicos.last().Codigo = 30 + i;
                 o.Deslocamentos.append(o.Deslocamentos[0]);
                 o.Deslocamentos.last().Inicio += i + 1;
             }
         }},
    };
    for (const Caso& c : casos) {
        TRascunhoOSGeral o = Completa();
        c.mudar(o);
        const TRascunhoOSGeral lida = IdaEVolta(o);
        EXPECT_TRUE(RascunhosOSGeralIguais(lida, o)) << c.nome;
        // The description is compared by itself, so this check does not depend on what
        // RascunhosOSGeralIguais covers. The size tests are for the new order, which may have no
        // object to index.
        EXPECT_EQ(lida.Objetos.size() ? lida.Objetos[0].Descricao : QString(),
                  o.Objetos.size() ? o.Objetos[0].Descricao : QString())
            << c.nome;
        // Every detail row carries the order's code.
        if (!o.Produtos.isEmpty()) {
            produtos.First();
            EXPECT_EQ(produtos.Value("ID_OSGERAL").toInt(), o.Codigo) << c.nome;
        }
    }
}

TEST_F(CachesOSGeralTest, ADateOfZeroOrLessIsNullAndComesBackAsZero) {
    TRascunhoOSGeral o = Completa();
    // A negative date does not survive the trip: -3.5 is stored as null and comes back as 0. That
    // is why this test checks the fields one by one instead of comparing whole orders.
    o.Entrada = -3.5;
    o.Cadastro = 0;
    CarregarCachesOSGeral(o, Tabelas());
    EXPECT_TRUE(cab.Value("DT_ENTRADA").isNull());
    EXPECT_TRUE(cab.Value("DT_CADASTRO").isNull());
    EXPECT_TRUE(cab.Value("DT_ENTREGA").isNull());
    EXPECT_FALSE(cab.Value("DT_FECHAMENTO").isNull());
    TRascunhoOSGeral lida;
    LerCachesOSGeral(Tabelas(), lida);
    EXPECT_EQ(lida.Entrada, 0);
    EXPECT_EQ(lida.Cadastro, 0);
}

TEST_F(CachesOSGeralTest, AnEmptyOrderGivesTheFullFieldDefinitions) {
    TRascunhoOSGeral o;
    CarregarCachesOSGeral(o, Tabelas());
    // For each table: its field count, its row count and the name of its last field. Count and
    // last name together catch a column added, dropped or moved to the end. Only the head has a
    // row, since an empty order still has one head and no details.
    const struct {
        MemoryTable* tabela;
        int campos;
        int linhas;
        const char* ultimo;
    } esperado[] = {{&cab, 14, 1, "ID_USUARIO_CANCELAMENTO"},
                    {&produtos, 10, 0, "VL_DESCONTO"},
                    {&servicos, 7, 0, "VL_TOTAL"},
                    {&objetos, 12, 0, "BUSCADESCRICAO"},
                    {&duplicatas, 13, 0, "ID_RECEBER"},
                    {&cartoes, 11, 0, "ID_CARTAOCONTROLE"},
                    {&cheques, 10, 0, "CHR_IDCHEQUEREC"},
                    {&deslocamentos, 8, 0, "TEMPO_OS"}};
    for (const auto& e : esperado) {
        EXPECT_TRUE(e.tabela->Active()) << e.ultimo;
        EXPECT_EQ(e.tabela->FieldCount(), e.campos) << e.ultimo;
        EXPECT_EQ(e.tabela->RecordCount(), e.linhas) << e.ultimo;
        // Field indexes start at 0, so the last of 14 head fields is at 13.
        EXPECT_EQ(e.tabela->FieldDef(e.campos - 1).name, e.ultimo);
        EXPECT_EQ(e.tabela->FieldDef(0).name, "ID_OSGERAL");
    }
    EXPECT_EQ(objetos.FieldDef(objetos.FieldIndex("BUSCADESCRICAO")).size, 100);
    EXPECT_EQ(duplicatas.FieldDef(duplicatas.FieldIndex("NUMERO_DOCUMENTO")).size, 255);
    EXPECT_EQ(deslocamentos.FieldDef(deslocamentos.FieldIndex("CAR_PLACA")).size, 8);
    EXPECT_EQ(cartoes.FieldDef(cartoes.FieldIndex("HR_EMISSAO")).type,
              platform::db::FieldType::Time);
    // Ready for input.
    produtos.Append({0, 10});
    EXPECT_EQ(produtos.RecordCount(), 1);
}

// Both display values are worked out when the tables are loaded. A load leaves the table on its
// first row, so Value can be read at once without moving.
TEST_F(CachesOSGeralTest, TravelShowsDistanceAndWholeHours) {
    struct Caso {
        TDateTime inicio, fim;
        int kmInicio, kmFim;
        QVariant percorrida, tempo;
    };
    // 55 - 10 gives 45 km, and 8:00 to 10:59 gives 2 hours because the minutes are cut off. One
    // millisecond short of 10:00 is still 1 hour, and the same time on the next day is 24. A final
    // reading of 0 leaves the distance null, not -10, and an end equal to, before or without a
    // start time leaves the hours null.
    const Caso casos[] = {
        {Momento(2, 8), Momento(2, 10, 59), 10, 55, 45, 2},
        {Momento(2, 8), Momento(2, 10), 10, 55, 45, 2},
        {Momento(2, 8), Momento(2, 9, 59, 999), 0, 3, 3, 1},
        {Momento(2, 8), Momento(3, 8), 10, 0, QVariant(), 24},
        {Momento(2, 8), Momento(2, 8), 10, 0, QVariant(), QVariant()},
        {Momento(2, 8), Momento(2, 7), 10, 0, QVariant(), QVariant()},
        {Momento(2, 8), 0, 10, 0, QVariant(), QVariant()},
    };
    for (const Caso& c : casos) {
        TRascunhoOSGeral o;
        TDeslocamentoOSGeral l;
        l.Inicio = c.inicio;
        l.Fim = c.fim;
        l.KmInicio = c.kmInicio;
        l.KmFim = c.kmFim;
        o.Deslocamentos = {l};
        CarregarCachesOSGeral(o, Tabelas());
        EXPECT_EQ(deslocamentos.Value("PERCORRIDA"), c.percorrida) << c.fim;
        EXPECT_EQ(deslocamentos.Value("TEMPO_OS"), c.tempo) << c.fim;
    }
}

TEST_F(CachesOSGeralTest, ReadingBackPostsARowBeingEditedAndKeepsTheCurrentRow) {
    TRascunhoOSGeral o = Completa();
    // Two copies make three services with codes 20, 21 and 22, so there is a middle row to stand
    // on.
    o.Servicos.append(o.Servicos[0]);
    o.Servicos[1].Codigo = 21;
    o.Servicos.append(o.Servicos[0]);
    o.Servicos[2].Codigo = 22;
    CarregarCachesOSGeral(o, Tabelas());
    // Row 1 is the middle one, so neither a read that ends on the first row nor one that ends on
    // the last would pass the RecNo check below.
    servicos.MoveTo(1);
    servicos.Edit();
    // There is no Post after this change or the one in the head. The read has to post both before
    // it copies the rows, or the typed values would be missing from the order.
    servicos.SetValue("QUANTIDADE", QVariant::fromValue(M("7")));
    cab.Edit();
    cab.SetValue("OBSERVACAO", QStringLiteral("EDITADA"));
    TRascunhoOSGeral lida;
    LerCachesOSGeral(Tabelas(), lida);
    EXPECT_EQ(lida.Observacao, "EDITADA");
    EXPECT_EQ(lida.Servicos[1].Quantidade, M("7"));
    EXPECT_EQ(servicos.State(), MemoryTable::RowState::Browse);
    EXPECT_EQ(cab.State(), MemoryTable::RowState::Browse);
    EXPECT_EQ(servicos.RecNo(), 1);
    // A value the editor typed as a number.
    servicos.SetValue("VL_UNITARIO", 2.5);
    // The price was set as a double, not as Currency, and must still give 2.5. The record already
    // holds the first read, so checking row 1 also shows that a second read replaces the rows
    // instead of adding to them.
    LerCachesOSGeral(Tabelas(), lida);
    EXPECT_EQ(lida.Servicos[1].ValorUnitario, M("2.5"));
}

}  // namespace
}  // namespace serviceorders
