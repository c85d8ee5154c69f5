// The editor's lists on a real database: the natures of operation by series and type, and the
// states of the company and of a client.
#include "invoicing/editor/store/listas_nfsaida.h"

#include <gtest/gtest.h>

#include "invoicing/notes/testing/banco_notas_teste.h"

namespace invoicing {
namespace {

// Each note is there for one rule of the list: repetition, blank text, another type, another
// series or no date. The same database then serves the lookup of the states.
TEST(ListasNFSaida, NaturesComeFromEarlierNotesOfTheSeriesAndTypeMostRecentFirst) {
    teste::BancoNotas b;
    struct {
        int Serie, Numero;
        const char *Tipo, *Natureza, *Emissao;
    } notas[] = {
        {1, 1, "S", "VENDA", "2026-01-10"},
        {1, 2, "S", "REMESSA P/ CONSERTO", "2026-03-01"},
        {1, 3, "S", "VENDA ", "2026-02-01"},         // VENDA again, more recent than note 1
        {1, 4, "S", "", "2026-04-01"},               // blank: left out
        {1, 5, "E", "DEVOLUCAO", "2026-04-02"},      // other type
        {2, 1, "S", "TRANSFERENCIA", "2026-04-03"},  // other series
        {1, 6, "S", "BONIFICACAO", nullptr},         // never dated: last
    };
    // The numbers do not follow the dates, so an order by note number would not pass for an order
    // by date. A null pointer is stored as a null date.
    for (const auto& n : notas)
        b.Exec(
            "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_TIPO, NFS_NATUREZAOPERACAO, "
            "NFS_DTEMISSAO) values (:S, :N, :T, :NAT, :E)",
            {n.Serie, n.Numero, QString::fromLatin1(n.Tipo), QString::fromLatin1(n.Natureza),
             n.Emissao ? QVariant(QString::fromLatin1(n.Emissao)) : QVariant()});
    // Notes 1 and 3 give a single VENDA although one is stored with a trailing blank. It stands
    // after the March note and before the undated BONIFICACAO.
    EXPECT_EQ(CarregarNaturezasOperacao(1, QStringLiteral("S"), b.Definicao()),
              (QStringList{QStringLiteral("REMESSA P/ CONSERTO"), QStringLiteral("VENDA"),
                           QStringLiteral("BONIFICACAO")}));
    EXPECT_EQ(CarregarNaturezasOperacao(1, QStringLiteral("E"), b.Definicao()),
              QStringList{QStringLiteral("DEVOLUCAO")});
    // A series without notes gives an empty list, not an error.
    EXPECT_TRUE(CarregarNaturezasOperacao(3, QStringLiteral("S"), b.Definicao()).isEmpty());

    b.Exec("update TBEMPRESA set EMP_UF = 'SP'");
    // The state is stored in lower case with a trailing blank, so that the expected "EX" proves
    // both the trimming and the upper case.
    b.Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDUF) values "
        "(7, 'EXTERIOR', '', 'ex ')");
    const auto u = LerUFsClienteEmpresa(7, b.Definicao());
    EXPECT_TRUE(u.Encontrado);
    EXPECT_EQ(u.UFEmpresa, QStringLiteral("SP"));
    EXPECT_EQ(u.UFCliente, QStringLiteral("EX"));
    // Client 8 was never inserted.
    EXPECT_FALSE(LerUFsClienteEmpresa(8, b.Definicao()).Encontrado);
}

// The CFOPs of the note's type for the operation of its destination, with those valid for any
// operation; no letter lists the whole type.
TEST(ListasNFSaida, CFOPsFollowTheTypeAndTheDestinationsOperation) {
    teste::BancoNotas b;
    // The expected lists are exact, so only the five rows inserted below may be in the table.
    b.Exec("delete from TBCFOP");
    struct {
        int CFOP;
        const char *Tipo, *Operacao, *Descricao;
    } cfops[] = {{5102, "S", "D", "VENDA"},
                 {6102, "S", "F", "VENDA FORA"},
                 {7102, "S", "E", "EXPORTACAO"},
                 {5949, "S", "X", "OUTRA"},
                 {1202, "E", "D", "DEVOLUCAO"}};
    for (const auto& c : cfops)
        b.Exec(
            "insert into TBCFOP (CFOP_IDCFOP, CFOP_TIPO, CFOP_OPERACAO, CFOP_DESCRESUMIDA) "
            "values (:C, :T, :O, :D)",
            {c.CFOP, QString::fromLatin1(c.Tipo), QString::fromLatin1(c.Operacao),
             QString::fromLatin1(c.Descricao)});
    // Chains the two functions as a caller would: the destination becomes a letter, and the letter
    // filters the query. The order of the rows is kept, so the checks cover it too.
    const auto codigos = [&](const char* tipo, const QVariant& destino) {
        QList<int> r;
        for (const TOpcaoNFSaida& o : CarregarCFOPsOperacao(
                 QString::fromLatin1(tipo), OperacaoDestinoNFSaida(destino), b.Definicao()))
            r << o.Codigo.toInt();
        return r;
    };
    // Destination 0 gives "D". 1202 has that letter as well, but belongs to type "E".
    EXPECT_EQ(codigos("S", 0), (QList<int>{5102, 5949}));
    // 5949, valid for any operation, comes first because the order is by number, not by how well
    // the letter matches.
    EXPECT_EQ(codigos("S", 1), (QList<int>{5949, 6102}));
    EXPECT_EQ(codigos("S", 2), (QList<int>{5949, 7102}));
    // A null destination gives an empty letter: all four "S" rows return, while the type still
    // keeps 1202 out.
    EXPECT_EQ(codigos("S", QVariant()), (QList<int>{5102, 5949, 6102, 7102}));
    EXPECT_EQ(codigos("E", 0), QList<int>{1202});
    // The first entry is 5102, the lower number of the two that match.
    EXPECT_EQ(CarregarCFOPsOperacao(QStringLiteral("S"), QStringLiteral("D"), b.Definicao())
                  .front()
                  .Texto,
              QStringLiteral("5102 - VENDA"));
}

}  // namespace
}  // namespace invoicing
