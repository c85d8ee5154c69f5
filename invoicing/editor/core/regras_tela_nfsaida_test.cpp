// The screen rules of the outgoing-note editor's header, as tables.
#include "invoicing/editor/core/regras_tela_nfsaida.h"

#include <gtest/gtest.h>

namespace invoicing {
namespace {

TEST(RegrasTelaNFSaida, HeaderValuesDecideWhatTheEditorOffers) {
    // Editable, series, Pagamento, credit tabs, "Pagamento a prazo", "Inserir no Caixa",
    // contingency, abroad, new line, remove line, edit line.
    struct {
        bool Novo;
        const char *Situacao, *Tipo, *Finalidade, *Emissao, *APrazo, *Caixa, *UF;
        int Itens;
        const char* Esperado;
    } casos[] = {
        {true, "A", "S", "N", "N", "N", "S", "SP", 0, "11100100100"},
        {false, "A", "S", "N", "N", "N", "S", "SP", 2, "10100100111"},
        // A stored emitted note is read-only: only editing (viewing) a line stays.
        {false, "E", "S", "N", "N", "N", "S", "SP", 2, "00100000001"},
        {true, "E", "S", "N", "N", "N", "N", "SP", 0, "00100000000"},
        // On credit: the credit tabs show, "Inserir no Caixa" is off.
        {true, "A", "S", "N", "N", "S", "N", "SP", 0, "11111000100"},
        // Neither flag checked: both may be checked.
        {true, "A", "S", "N", "N", "N", "N", "SP", 0, "11101100100"},
        // A complementary, adjustment or return note takes neither flag nor "Pagamento".
        {true, "A", "S", "C", "N", "N", "N", "SP", 0, "11000000100"},
        {true, "A", "S", "A", "N", "N", "N", "SP", 0, "11000000100"},
        {true, "A", "E", "D", "N", "N", "N", "SP", 0, "11000000100"},
        // An incoming normal note has no "Pagamento".
        {true, "A", "E", "N", "N", "N", "N", "SP", 0, "11001100100"},
        // SVC opens the contingency fields; a client abroad shows import and export.
        {true, "A", "S", "N", "S", "N", "S", "ex", 0, "11100111100"},
    };
    for (const auto& c : casos) {
        TCabecalhoTelaNFSaida h;
        h.Novo = c.Novo;
        h.Situacao = QString::fromLatin1(c.Situacao);
        h.Tipo = QString::fromLatin1(c.Tipo);
        h.Finalidade = QString::fromLatin1(c.Finalidade);
        h.TipoEmissao = QString::fromLatin1(c.Emissao);
        h.APrazo = QString::fromLatin1(c.APrazo);
        h.GeraFinanceiro = QString::fromLatin1(c.Caixa);
        h.UFCliente = QString::fromLatin1(c.UF);
        h.Itens = c.Itens;
        const auto e = EstadoTelaNFSaida(h);
        QString r;
        for (bool b : {e.Editavel, e.SerieEditavel, e.PagamentoVisivel, e.ParcelasVisiveis,
                       e.APrazoHabilitado, e.InserirCaixaHabilitado, e.ContingenciaHabilitada,
                       e.ExteriorVisivel, e.NovoItemHabilitado, e.RemoverItemHabilitado,
                       e.EditarItemHabilitado})
            r += b ? QLatin1Char('1') : QLatin1Char('0');
        EXPECT_EQ(r, QString::fromLatin1(c.Esperado))
            << c.Novo << c.Situacao << c.Tipo << c.Finalidade << c.APrazo << c.Caixa;
    }
}

TEST(RegrasTelaNFSaida, DestinationFollowsTheClientAndThePlaces) {
    struct {
        const char *Empresa, *Cliente, *Entrega, *Retirada;
        int Destino;
    } casos[] = {
        {"SP", "SP", "", "", 0},
        {"SP", "sp ", "", "", 0},
        {"SP", "RJ", "", "", 1},
        {"SP", "EX", "", "", 2},
        {"SP", "EX", "MG", "", 1},
        {"SP", "EX", "", "PR", 1},
        {"SP", "EX", "SP", "", 2},
        {"SP", "SP", "RJ", "", 1},
        {"SP", "SP", "", "RJ", 1},
        // A delivery inside the state does not hide a pickup from another one.
        {"SP", "SP", "SP", "RJ", 1},
        {"SP", "RJ", "SP", "SP", 1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(
            DestinoOperacaoNFSaida(QString::fromLatin1(c.Empresa), QString::fromLatin1(c.Cliente),
                                   QString::fromLatin1(c.Entrega), QString::fromLatin1(c.Retirada)),
            c.Destino)
            << c.Cliente << "/" << c.Entrega << "/" << c.Retirada;
    EXPECT_EQ(RotulosContingencia(QStringLiteral("S")).DataHora,
              QString::fromUtf8("Contignência data/hora"));
}

}  // namespace
}  // namespace invoicing
