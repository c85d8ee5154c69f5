/*
 * Checks how a run of saves ends and what the editor table holds. The fixture turns a script such
 * as "SNS" into sections S0, S1 and S2 whose routines add their title to executadas_ before they
 * answer, so a test can compare the result with the sections that really ran. The editor tests
 * need no fixture: they read the table directly and try indexes outside the enumeration.
 */
#include "framework/settings/core/gravacao_configuracao.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/settings/core/editores_configuracao.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace framework {
namespace {

// Sections that record their runs and answer as scripted: 'S' saves, 'N' refuses,
// 'E' raises an error, 'A' aborts silently.
class GravacaoConfiguracaoTest : public ::testing::Test {
protected:
    // Position i in the script gives the title "Si", so "SNS" yields S0 that saves, S1 that
    // refuses and S2 that saves. A letter other than S, E or A reaches the final comparison and
    // refuses.
    QList<TAlteracaoConfiguracao> Secoes(const QString& roteiro) {
        QList<TAlteracaoConfiguracao> lista;
        for (int i = 0; i < roteiro.size(); ++i) {
            const QChar r = roteiro.at(i);
            const QString secao = QStringLiteral("S%1").arg(i);
            // The letter and the title are captured by value because the routines run after the
            // loop has ended; the fixture is captured by pointer, so the list must not outlive it.
            lista.append({secao, [this, r, secao] {
                              executadas_.append(secao);
                              if (r == 'E') {
                                  throw std::runtime_error("Falha na gravação.");
                              }
                              if (r == 'A') {
                                  throw EAbort();
                              }
                              return r == 'S';
                          }});
        }
        return lista;
    }
    // Titles in the order run. The title is added before a throw or a refusal, so the section that
    // stops the run is listed too.
    QStringList executadas_;
};

TEST_F(GravacaoConfiguracaoTest, AllSavedCountsEveryOneAndLeavesTheTextsEmpty) {
    const auto r = GravarAlteracoesConfiguracao(Secoes("SSS"));
    EXPECT_EQ(r.Confirmadas, 3);
    EXPECT_TRUE(r.SecaoPendente.isEmpty());
    EXPECT_TRUE(r.Mensagem.isEmpty());
    EXPECT_EQ(executadas_, QStringList({"S0", "S1", "S2"}));
    EXPECT_EQ(TextoEstadoGravacao(r), QString::fromUtf8("Alterações salvas."));
    // An empty list is a valid run that saves nothing.
    EXPECT_EQ(GravarAlteracoesConfiguracao({}).Confirmadas, 0);
}

TEST_F(GravacaoConfiguracaoTest, ARefusalStopsTheRunAtItsSection) {
    const auto r = GravarAlteracoesConfiguracao(Secoes("SNS"));
    EXPECT_EQ(r.Confirmadas, 1);
    EXPECT_EQ(r.SecaoPendente, "S1");
    EXPECT_TRUE(r.Mensagem.isEmpty());
    // S2 is absent: nothing after the refusal may run.
    EXPECT_EQ(executadas_, QStringList({"S0", "S1"}));
    EXPECT_EQ(TextoEstadoGravacao(r),
              QString::fromUtf8("1 seção(ões) gravada(s). Confira S1 antes de continuar."));
}

TEST_F(GravacaoConfiguracaoTest, AnErrorStopsTheRunWithItsText) {
    const auto r = GravarAlteracoesConfiguracao(Secoes("ESS"));
    EXPECT_EQ(r.Confirmadas, 0);
    EXPECT_EQ(r.SecaoPendente, "S0");
    EXPECT_EQ(r.Mensagem, QString::fromUtf8("Falha na gravação."));
    EXPECT_EQ(executadas_, QStringList({"S0"}));
}

TEST_F(GravacaoConfiguracaoTest, ASilentAbortStopsWithoutAText) {
    const auto r = GravarAlteracoesConfiguracao(Secoes("SAS"));
    EXPECT_EQ(r.Confirmadas, 1);
    EXPECT_EQ(r.SecaoPendente, "S1");
    EXPECT_TRUE(r.Mensagem.isEmpty());
}

TEST_F(GravacaoConfiguracaoTest, WhatIsNotAnExceptionPassesToTheCaller) {
    // B throws an int, which no handler for std::exception catches.
    QList<TAlteracaoConfiguracao> lista{{"A", [] { return true; }},
                                        {"B", []() -> bool { throw 42; }}};
    EXPECT_THROW(GravarAlteracoesConfiguracao(lista), int);
}

TEST_F(GravacaoConfiguracaoTest, ASectionTitleWithPlaceholdersIsShownAsItIs) {
    // The title holds the same markers as the status template, so no further substitution may run
    // over the title once it is filled in.
    TResultadoGravacaoConfiguracoes r{2, "%1 %2", {}};
    EXPECT_EQ(TextoEstadoGravacao(r),
              QString::fromUtf8("2 seção(ões) gravada(s). Confira %1 %2 antes de continuar."));
}

TEST(EditoresConfiguracaoTest, TableOfTheEightEditorsInSavingOrder) {
    const auto& todos = TodosEditores();
    ASSERT_EQ(todos.size(), 8u);
    EXPECT_EQ(todos.front(), TEditor::edEmpresa);
    EXPECT_EQ(todos.back(), TEditor::edCIOT);
    EXPECT_EQ(InfoEditor(TEditor::edNFe).Titulo,
              QString::fromUtf8("Nota Fiscal Eletrônica e E-mail"));
    // CIOT is guarded by the NF-e menu item.
    EXPECT_EQ(InfoEditor(TEditor::edCIOT).Menu, InfoEditor(TEditor::edNFe).Menu);
    EXPECT_EQ(InfoEditor(TEditor::edSituacoesFiscais).Menu,
              "navi_btnConfigCorrespondenciaCSitFiscal");
    EXPECT_EQ(InfoEditor(TEditor::edBoleto).Rastreamento, TRastreamentoEditor::Assinatura);
    EXPECT_EQ(InfoEditor(TEditor::edPisCofins).Rastreamento, TRastreamentoEditor::Cache);
}

class EditorForaDaEnumeracaoTest : public ::testing::TestWithParam<int> {};

TEST_P(EditorForaDaEnumeracaoTest, RaisesOutOfRange) {
    try {
        EditorDoIndice(GetParam());
        FAIL() << "no exception";
    } catch (const EArgumentOutOfRangeException& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QString::fromUtf8("Editor de configuração inválido."));
    }
    EXPECT_THROW(InfoEditor(static_cast<TEditor>(GetParam())), EArgumentOutOfRangeException);
}

// With eight editors numbered from 0, the values -1 and 8 sit just outside either end.
INSTANTIATE_TEST_SUITE_P(Indices, EditorForaDaEnumeracaoTest, ::testing::Values(-1, 8, 100));

}  // namespace
}  // namespace framework
