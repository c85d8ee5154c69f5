/*
 * Runs the RTC screens against a session database and checks what they show and what they store.
 * One test covers the two pickers, one the catalogue with its opening from the rule editor, and
 * one the rule editor with its rates page. The fixture gives each test the same four
 * classifications and a display that records dialogs instead of showing them. The tests that open
 * the catalogue or rule screens call Entrar first, because those screens depend on the session
 * user's rights.
 */
#include "tax/rtc/ui/frm_rtc_busca.h"
#include "tax/rtc/ui/frm_rtc_catalogo.h"
#include "tax/rtc/ui/frm_rtc_regra.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/editor_data.h"
#include "testsupport/qt/digitar_texto.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace tax {
namespace {

namespace m = mensagens_catalogo_rtc;

class TelasRTCTest : public ::testing::Test {
protected:
    // Runs before each test, so changes made to the catalogue by one test do not reach the next.
    // The recording display is installed globally and has to be removed again in TearDown.
    void SetUp() override {
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        // The rows are chosen for the filters: two share the CST 410 and the word "exportacao",
        // and only 000001 is enabled for CT-e.
        const struct {
            const char* codigo;
            const char* descricao;
            const char* cte;
        } linhas[] = {{"000001", "Tributacao integral", "1"},
                      {"410004", "Exportacao de servicos", "0"},
                      {"410027", "Outra exportacao", "0"},
                      {"620001", "Combustiveis monofasicos", "0"}};
        banco->Exec("delete from TB_RTC_CLASSIFICACAO");  // this test's own catalogue only
        // The CST is the first three digits of the code, so 410004 gets 410. Each row is enabled
        // for NF-e, which is why that filter returns all four.
        for (const auto& l : linhas)
            banco->Exec(
                "insert into TB_RTC_CLASSIFICACAO (CCLASSTRIB, CST_IBSCBS, DESCRICAO, "
                "TIPO_ALIQUOTA, IND_NFE, IND_CTE) values (:C, :S, :D, 'Padrao', '1', :T)",
                {l.codigo, QString::fromLatin1(l.codigo).left(3), l.descricao, l.cte});
    }
    // The session user and the display are global and would otherwise outlive the fixture that set
    // them up.
    void TearDown() override {
        framework::EncerrarUsuarioSessao();
        framework::TMensagemControl::DefinirExibidor(nullptr);
    }
    // A session user with every right on the catalogue.
    void Entrar() {
        const int u = banco->InserirUsuario("FISCAL", "00");
        banco->Direito(u, kMenuCatalogoRTC, "S", "S", "S", "N", "N");
        framework::CriarUsuarioSessao();
        // The layout file is placed in the test database's own folder, and is set before the
        // session starts.
        framework::UsuarioSessao().SetArquivoLayout(banco->Pasta() + QStringLiteral("/layout.ini"));
        framework::IniciarUsuarioSessao(u);
    }
    // Walks the table from the first row, so it moves the caller's cursor. The codes are trimmed
    // to compare without padding.
    static QStringList Codigos(platform::db::MemoryTable& t, const char* campo) {
        QStringList r;
        for (bool mais = t.First(); mais && !t.Eof(); mais = t.Next())
            r << t.Value(campo).toString().trimmed();
        return r;
    }
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

// Covers the classification picker, loaded per document, and the indicator picker, which has its
// rows as soon as it is built.
TEST_F(TelasRTCTest, PickersFilterByCodeCSTOrDescriptionAndByDocument) {
    TfrmRTCBuscaClassificacao busca;
    ASSERT_TRUE(busca.Carregar(framework::kDefinicaoConexao, TDocumentoClassificacaoRTC::dcNFe));
    EXPECT_EQ(busca.windowTitle(), QString::fromUtf8("Buscar classificação tributária"));
    EXPECT_EQ(Codigos(busca.Dados, "CCLASSTRIB").size(), 4);
    // "410" finds two rows by their CST, while "41" finds none although both codes begin with it:
    // a partial number is not enough. Descriptions match on a part, as "EXPORTA" does inside
    // "Outra exportacao". The empty text brings all four rows back.
    const struct {
        const char* texto;
        QStringList codigos;
    } casos[] = {{"410", {"410004", "410027"}},
                 {"410004", {"410004"}},
                 {"41", {}},
                 {"EXPORTA", {"410004", "410027"}},
                 {"", {"000001", "410004", "410027", "620001"}}};
    for (const auto& c : casos) {
        busca.edBusca->setText(c.texto);
        EXPECT_EQ(Codigos(busca.Dados, "CCLASSTRIB"), c.codigos) << c.texto;
    }
    busca.edBusca->setText("nada disso");
    EXPECT_FALSE(busca.btConfirma->isEnabled()) << "nothing to choose";
    // Typed keys turn into capitals; the description is found without its accents too.
    for (const char* digitado : {"exportacao", "Exportação"}) {
        busca.edBusca->clear();
        testsupport::DigitarTexto(busca.edBusca, QString::fromUtf8(digitado));
        EXPECT_EQ(busca.edBusca->text(), QString::fromUtf8(digitado).toUpper());
        EXPECT_EQ(Codigos(busca.Dados, "CCLASSTRIB"), (QStringList{"410004", "410027"}))
            << digitado;
    }

    TfrmRTCBuscaClassificacao cte;
    // A second picker on the same data shows that the document filter reaches the query: only one
    // row has IND_CTE set.
    ASSERT_TRUE(cte.Carregar(framework::kDefinicaoConexao, TDocumentoClassificacaoRTC::dcCTe));
    EXPECT_EQ(Codigos(cte.Dados, "CCLASSTRIB"), QStringList{"000001"});

    TfrmRTCBuscaIndicadorNFSe indicador;
    EXPECT_EQ(indicador.Dados.RecordCount(), 28);
    indicador.Posicionar("050201");
    EXPECT_EQ(indicador.Dados.Value("CODIGO").toString(), "050201");
    indicador.edBusca->setText("portu");
    EXPECT_EQ(Codigos(indicador.Dados, "CODIGO"), QStringList{"050201"});
    // Other codes may contain these digits too, so only the presence of 010101 is required, not
    // the exact list.
    indicador.edBusca->setText("0101");
    EXPECT_TRUE(Codigos(indicador.Dados, "CODIGO").contains("010101"));
}

// Follows one classification from a refused insert to a stored row and a later edit, then checks
// how the rule editor's entry point opens and reuses the catalogue tab.
TEST_F(TelasRTCTest, CatalogueScreenValidatesStoresAndOpensFromTheRuleEditor) {
    Entrar();
    framework::TfrmPrincipalAbas principal;
    std::unique_ptr<TfrmRTCManutencaoCatalogo> j(new TfrmRTCManutencaoCatalogo);
    j->Abrir(framework::TPermissoesCadastroSimples::Todas(), false);
    EXPECT_TRUE(j->windowTitle().startsWith(QString::fromUtf8("Classificações Tributárias")));
    EXPECT_EQ(j->Lista.RecordCount(), 4);
    j->cad_Novo->trigger();
    auto* aba = dynamic_cast<TfrmRTCCadastroClassificacao*>(j->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->cbTipoAliquota->count(), 6) << "an empty item and the five types";
    aba->edCodigo->setText("200001");
    // Wrong on purpose: the code 200001 requires the CST 200. The confirmation must fail with a
    // dialog and leave the editor open with its data.
    aba->edCST->setText("201");
    aba->edDescricao->setText("Reducao de 60%");
    aba->cbTipoAliquota->setCurrentText("Padrao");
    aba->edReducaoIBS->setValue(60);
    aba->ckNFCe->setChecked(true);
    aba->btConfirma->click();
    EXPECT_NE(j->CadastroExibido(), nullptr);
    EXPECT_GT(exibidor->Dialogos.size(), 0);
    EXPECT_TRUE(exibidor->Dialogos.last().Mensagem.contains(m::kCSTDiferente))
        << exibidor->Dialogos.last().Mensagem.toStdString();
    aba->edCST->setText("200");
    aba->btConfirma->click();
    EXPECT_EQ(j->CadastroExibido(), nullptr);
    // Expected "200|60|01": the CST, the reduction of 60, then NF-e off because its box was never
    // ticked and NFC-e on.
    EXPECT_EQ(banco
                  ->Scalar("select CST_IBSCBS || '|' || cast(P_RED_IBS as integer) || '|' || "
                           "IND_NFE || IND_NFCE from TB_RTC_CLASSIFICACAO where CCLASSTRIB = "
                           "'200001'")
                  .toString(),
              "200|60|01");

    // A stored type outside the list is shown; the code is fixed.
    banco->Exec(
        "update TB_RTC_CLASSIFICACAO set TIPO_ALIQUOTA = 'Antiga' where CCLASSTRIB = "
        "'200001'");
    // The update went straight to the database, so the list has to be read again before the row is
    // edited.
    j->cad_Atualizar->trigger();
    ASSERT_TRUE(j->Lista.Locate({"CODIGO"}, {"200001"}));
    j->cad_Editar->trigger();
    aba = dynamic_cast<TfrmRTCCadastroClassificacao*>(j->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_TRUE(aba->edCodigo->isReadOnly());
    EXPECT_EQ(aba->cbTipoAliquota->currentText(), "Antiga");
    aba->edDescricao->setText("Reducao de sessenta");
    aba->btConfirma->click();
    EXPECT_EQ(j->CadastroExibido(), nullptr) << "the kept type is still valid";
    // This screen was created by hand. It is released before the part that counts the tabs opened
    // inside the main window.
    j.reset();

    // From the rule editor: a code absent from the catalogue warns and leaves no tab.
    exibidor->Dialogos.clear();
    EXPECT_EQ(TfrmRTCManutencaoCatalogo::AbrirPeloSeletor(&principal, "999999"), nullptr);
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Titulo, QString::fromUtf8("Classificação tributária"));
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem,
              QString::fromUtf8("O código informado não está no catálogo de classificações."));
    EXPECT_EQ(principal.QuantidadeAbasTrabalho(), 0);
    auto* aberta = TfrmRTCManutencaoCatalogo::AbrirPeloSeletor(&principal, "410004");
    ASSERT_NE(aberta, nullptr);
    EXPECT_EQ(principal.QuantidadeAbasTrabalho(), 1);
    auto* edicao = dynamic_cast<TfrmRTCCadastroClassificacao*>(aberta->CadastroExibido());
    ASSERT_NE(edicao, nullptr) << "editing the code";
    EXPECT_EQ(edicao->edCodigo->text(), "410004");
    // Ends the current edit so that the open tab is free to edit another code.
    edicao->btCancela->click();
    // The open tab serves the next call: no second tab, editing the other code.
    EXPECT_EQ(TfrmRTCManutencaoCatalogo::AbrirPeloSeletor(&principal, "000001"), aberta);
    EXPECT_EQ(principal.QuantidadeAbasTrabalho(), 1);
    edicao = dynamic_cast<TfrmRTCCadastroClassificacao*>(aberta->CadastroExibido());
    ASSERT_NE(edicao, nullptr);
    EXPECT_EQ(edicao->edCodigo->text(), "000001");
}

// Takes a rule typed by hand through saving, reopening and its rates, then checks how cleared and
// never stored values are read back.
TEST_F(TelasRTCTest, RuleEditorReadsTextsAndOpensTheANPPageOnlyForAStoredMonophasicRule) {
    Entrar();
    std::unique_ptr<TfrmRTCRegraManutencao> j(new TfrmRTCRegraManutencao);
    j->Abrir(framework::TPermissoesCadastroSimples::Todas(), false);
    EXPECT_TRUE(j->windowTitle().startsWith(QString::fromUtf8("Regras da Reforma Tributária")));
    j->cad_Novo->trigger();
    auto* aba = dynamic_cast<TfrmRTCRegraCadastro*>(j->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->lbDocumentos->text(), QString::fromUtf8("Documentos habilitados: —"));
    EXPECT_EQ(aba->cbClassificacao->count(), 4);
    // Changing the filter reloads the list at once; only 000001 is enabled for CT-e.
    aba->cbDocumento->setCurrentIndex(3);  // CT-e
    EXPECT_EQ(aba->cbClassificacao->count(), 1);
    aba->cbClassificacao->setEditText("000001");
    EXPECT_EQ(aba->lbDocumentos->text(), QString::fromUtf8("Documentos habilitados: NF-e, CT-e"));
    // Typed by hand, outside the catalogue: shown so, and it may be saved.
    aba->cbClassificacao->setEditText("123456789");
    EXPECT_EQ(aba->lbDocumentos->text(),
              QString::fromUtf8("Documentos habilitados: código fora do catálogo"));
    aba->edInicio->DefinirData(QDate(2027, 1, 1));
    aba->edCST->setText("620");
    // Index 2 is the CBS rate and index 0 the IBS UF rate, which is left blank to check that it is
    // stored as NULL.
    aba->edPercentuais[2]->setText("8,8");
    aba->edPercentuais[0]->clear();
    aba->cbMonofasico->setCurrentIndex(aba->cbMonofasico->findData("S"));
    EXPECT_FALSE(aba->btANP->isEnabled()) << "a new rule has no rates yet";
    aba->btConfirma->click();
    ASSERT_EQ(j->CadastroExibido(), nullptr);
    // Expected "S|88|null|<null>": 8.8 times 10 gives 88, the blank rate is NULL, and the CST IS
    // that was never filled in is NULL and not an empty string.
    EXPECT_EQ(banco
                  ->Scalar("select IND_MONOFASICO || '|' || cast(ALIQ_CBS * 10 as integer) || '|' "
                           "|| coalesce(cast(ALIQ_IBSUF as varchar(20)), 'null') || '|' || "
                           "coalesce(CST_IS, '<null>') "
                           "from TB_RTC_REGRA where CCLASSTRIB = '123456789'")
                  .toString(),
              "S|88|null|<null>");

    ASSERT_TRUE(j->Lista.Locate({"CODIGO"}, {"123456789"}));
    j->cad_Editar->trigger();
    aba = dynamic_cast<TfrmRTCRegraCadastro*>(j->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    ASSERT_TRUE(aba->btANP->isEnabled());
    aba->edDescricao->setText("mudou");
    aba->btANP->click();
    EXPECT_EQ(aba->pgcRegra->currentIndex(), 0) << "unsaved changes keep the rule page";
    EXPECT_TRUE(aba->lblMensagem->text().startsWith("Salve as alterações"));
    // The description was empty when the rule was saved, so clearing it makes the screen equal to
    // the stored rule again and the rates page may open.
    aba->edDescricao->clear();
    aba->btANP->click();
    ASSERT_EQ(aba->pgcRegra->currentIndex(), 1);
    EXPECT_FALSE(aba->btConfirma->isEnabled()) << "rule and rates are never saved together";
    // "0" and "-3" are numbers but not positive; "12a" is not a number at all. None of them may
    // enable saving.
    for (const char* ruim : {"0", "-3", "12a"}) {
        aba->edCodigoANP->setText(ruim);
        aba->btCarregarANP->click();
        EXPECT_EQ(aba->lblEstadoANP->text(), QString::fromUtf8("Informe um código ANP válido."))
            << ruim;
        EXPECT_FALSE(aba->btGravarANP->isEnabled());
    }
    aba->edCodigoANP->setText("320102001");
    aba->btCarregarANP->click();
    EXPECT_EQ(aba->lblEstadoANP->text(), QString::fromUtf8("Novo cadastro para este código ANP."));
    aba->edUnidade->setText(" l ");
    // The unit has spaces and a small letter to check its normalizing later; the rate is
    // unreadable and must be refused before anything is written.
    aba->edIBS->setText("abc");
    aba->btGravarANP->click();
    EXPECT_EQ(aba->lblEstadoANP->text(),
              QString::fromUtf8("Informe alíquotas válidas ou deixe em branco."));
    aba->edIBS->setText("0,1234");
    aba->btGravarANP->click();
    EXPECT_TRUE(aba->lblEstadoANP->text().startsWith(
        QString::fromUtf8("Alíquotas gravadas e confirmadas.")))
        << aba->lblEstadoANP->text().toStdString();
    // Expected "L|1234|null": the unit trimmed and in capitals, 0.1234 times 10000, and the blank
    // CBS rate stored as NULL and not as zero.
    EXPECT_EQ(banco
                  ->Scalar("select UNIDADE_TRIBUTAVEL || '|' || cast(ADREM_IBS * 10000 as "
                           "integer) || '|' || coalesce(cast(ADREM_CBS as varchar(20)), 'null') "
                           "from TB_RTC_MONO_REGRA")
                  .toString(),
              "L|1234|null");
    // Changes the code without loading it, so the rates still belong to 320102001 and saving must
    // be refused.
    aba->edCodigoANP->setText("320102002");
    aba->btGravarANP->click();
    EXPECT_EQ(aba->lblEstadoANP->text(),
              QString::fromUtf8("Carregue o código ANP antes de gravar."));
    aba->btVoltarRegra->click();
    EXPECT_EQ(aba->pgcRegra->currentIndex(), 0);
    EXPECT_TRUE(aba->btConfirma->isEnabled());
    aba->btCancela->click();

    // A stored "N" keeps the rates closed even when switched to "Sim" before saving.
    banco->Exec("update TB_RTC_REGRA set IND_MONOFASICO = 'N', CST_IS = '000'");
    j->cad_Atualizar->trigger();
    ASSERT_TRUE(j->Lista.Locate({"CODIGO"}, {"123456789"}));
    j->cad_Editar->trigger();
    aba = dynamic_cast<TfrmRTCRegraCadastro*>(j->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    aba->cbMonofasico->setCurrentIndex(aba->cbMonofasico->findData("S"));
    EXPECT_FALSE(aba->btANP->isEnabled());
    // A cleared stored text becomes empty; a never stored one stays NULL.
    aba->edCSTIS->clear();
    // Ler does not save or change the editor, so the record can be examined without confirming.
    // CST IS had the stored value "000" before it was cleared.
    const TRegistroRTCRegra lida = aba->Ler();
    EXPECT_EQ(lida.RTCRegra.CstIs, std::optional<QString>(QString()));
    EXPECT_FALSE(lida.RTCRegra.NfseCindop.has_value());
    EXPECT_FALSE(lida.RTCRegra.Percentuais[0].has_value()) << "an empty percentage is absent";
    // Clearing an indicator that was never stored must not turn it into an empty text.
    aba->btLimparIndicador->click();
    EXPECT_FALSE(aba->Ler().RTCRegra.NfseCindop.has_value());
}

}  // namespace
}  // namespace tax
