#include "framework/messages/core/mensagem.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace framework;

TMensagem Aviso() {
    return TMensagem::Criar(TTipoMensagem::tmAviso, "Titulo", "Texto");
}

TBotaoMensagem Botao(const char* texto, TModalResult r, bool padrao = false,
                     bool cancelar = false) {
    return TBotaoMensagem::Criar(texto, r, padrao, cancelar);
}

struct TCasoValidar {
    const char* Nome;
    std::function<void(TMensagem&)> Alterar;
    const char* Erro;  // empty = accepted
};

class ValidarMensagemTest : public ::testing::TestWithParam<TCasoValidar> {};

TEST_P(ValidarMensagemTest, FirstBrokenRuleRaises) {
    TMensagem m = Aviso();
    GetParam().Alterar(m);
    const std::string esperado = GetParam().Erro;
    if (esperado.empty()) {
        EXPECT_NO_THROW(m.Validar());
        return;
    }
    try {
        m.Validar();
        FAIL() << "no exception";
    } catch (const EArgumentException& e) {
        EXPECT_EQ(std::string(e.what()), esperado);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Regras, ValidarMensagemTest,
    ::testing::Values(
        TCasoValidar{"SemBotoes", [](TMensagem&) {}, ""},
        TCasoValidar{"QuatroBotoes",
                     [](TMensagem& m) {
                         for (int i = 1; i <= 4; ++i)
                             m.AdicionarBotao(Botao("b", i));
                     },
                     "O dialogo admite ate tres acoes."},
        TCasoValidar{"Aguardar", [](TMensagem& m) { m.Tipo = TTipoMensagem::tmAguardar; },
                     "Use a API de esperas para progresso."},
        TCasoValidar{"PrazoNegativo", [](TMensagem& m) { m.SegundosLimite = -1; },
                     "Prazo deve estar entre zero e 86400 segundos."},
        TCasoValidar{"PrazoGrande", [](TMensagem& m) { m.SegundosLimite = 86401; },
                     "Prazo deve estar entre zero e 86400 segundos."},
        TCasoValidar{"PrazoSemAcao",
                     [](TMensagem& m) {
                         m.SegundosLimite = 5;
                         m.ResultadoLimite = 1;
                         TBotaoMensagem b = Botao("Fechar", 1);
                         b.Destrutivo = true;
                         m.AdicionarBotao(b);
                     },
                     "O prazo precisa de uma acao habilitada e nao destrutiva."},
        TCasoValidar{"PrazoComAcao",
                     [](TMensagem& m) {
                         m.SegundosLimite = 5;
                         m.ResultadoLimite = 1;
                         m.AdicionarBotao(Botao("Fechar", 1, true, true));
                     },
                     ""},
        TCasoValidar{"PreferenciaEmErro",
                     [](TMensagem& m) {
                         m.Tipo = TTipoMensagem::tmErro;
                         m.ChavePreferencia = "x";
                     },
                     "Preferencia admite somente mensagens informativas."},
        TCasoValidar{"PreferenciaDoisBotoes",
                     [](TMensagem& m) {
                         m.ChavePreferencia = "x";
                         m.AdicionarBotao(Botao("a", 1));
                         m.AdicionarBotao(Botao("b", 2));
                     },
                     "Preferencia admite somente mensagens informativas."},
        TCasoValidar{"PreferenciaSemEntendido",
                     [](TMensagem& m) {
                         m.ChavePreferencia = "x";
                         m.AdicionarBotao(Botao("a", 2));
                     },
                     "Preferencia exige acao Entendido."},
        TCasoValidar{"PreferenciaValida",
                     [](TMensagem& m) {
                         m.Tipo = TTipoMensagem::tmSucesso;
                         m.ChavePreferencia = "x";
                         m.AdicionarBotao(Botao("Entendido", 1));
                     },
                     ""},
        TCasoValidar{"BotaoSemTexto", [](TMensagem& m) { m.AdicionarBotao(Botao("  ", 1)); },
                     "Botao precisa de texto e resultado."},
        TCasoValidar{"BotaoSemResultado", [](TMensagem& m) { m.AdicionarBotao(Botao("a", 0)); },
                     "Botao precisa de texto e resultado."},
        TCasoValidar{"PadraoDesabilitado",
                     [](TMensagem& m) {
                         TBotaoMensagem b = Botao("a", 1, true);
                         b.Habilitado = false;
                         m.AdicionarBotao(b);
                     },
                     "Botao padrao ou cancelar precisa estar habilitado."},
        TCasoValidar{"AtalhoRepetido",
                     [](TMensagem& m) {
                         TBotaoMensagem a = Botao("a", 1);
                         TBotaoMensagem b = Botao("b", 2);
                         a.Atalho = b.Atalho = 'S';
                         m.AdicionarBotao(a);
                         m.AdicionarBotao(b);
                     },
                     "Atalhos dos botoes precisam ser distintos."},
        TCasoValidar{"ResultadoRepetido",
                     [](TMensagem& m) {
                         m.AdicionarBotao(Botao("a", 1));
                         m.AdicionarBotao(Botao("b", 1));
                     },
                     "Resultados dos botoes precisam ser distintos."},
        TCasoValidar{"NenhumHabilitado",
                     [](TMensagem& m) {
                         TBotaoMensagem b = Botao("a", 1);
                         b.Habilitado = false;
                         m.AdicionarBotao(b);
                     },
                     "Ao menos uma acao deve estar habilitada."},
        TCasoValidar{"DoisPadroes",
                     [](TMensagem& m) {
                         m.AdicionarBotao(Botao("a", 1, true));
                         m.AdicionarBotao(Botao("b", 2, true));
                     },
                     "Somente um botao padrao e um cancelar sao permitidos."},
        TCasoValidar{"DoisCancelar",
                     [](TMensagem& m) {
                         m.AdicionarBotao(Botao("a", 1, false, true));
                         m.AdicionarBotao(Botao("b", 2, false, true));
                     },
                     "Somente um botao padrao e um cancelar sao permitidos."}),
    [](const auto& info) { return std::string(info.param.Nome); });

TEST(Mensagem, CriarSetsCopyAndHistory) {
    const TMensagem m = Aviso();
    EXPECT_TRUE(m.PermitirCopiar);
    EXPECT_TRUE(m.RegistrarNoHistorico);
    EXPECT_FALSE(m.Tema.Ativo);
    EXPECT_TRUE(m.Botoes.isEmpty());
    EXPECT_EQ(m.SegundosLimite, 0);
    const TBotaoMensagem b = Botao("Ok", 1, true, false);
    EXPECT_TRUE(b.Habilitado);
    EXPECT_FALSE(b.Destrutivo);
    EXPECT_EQ(b.Atalho, 0);
}

TEST(Mensagem, TextoDiagnosticoJoinsThePartsPresent) {
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmErro, "Titulo", "Descricao");
    EXPECT_EQ(m.TextoDiagnostico(), QString("Titulo\r\n\r\nDescricao"));
    m.Codigo = "SISTEMA.EXCECAO";
    m.Orientacao = "Confira";
    m.Detalhes = "pilha";
    EXPECT_EQ(m.TextoDiagnostico(),
              QString("Titulo\r\nReferencia: SISTEMA.EXCECAO\r\n\r\nDescricao\r\n\r\nConfira"
                      "\r\n\r\nDetalhes:\r\npilha"));
}

TEST(TemaMensagem, LightAndDarkThemes) {
    const TTemaMensagem claro = TTemaMensagem::Claro();
    EXPECT_TRUE(claro.Ativo);
    EXPECT_EQ(claro.Fundo, clWindow);
    EXPECT_EQ(claro.Texto, clWindowText);
    EXPECT_EQ(claro.Botao, RGB(22, 106, 184));
    EXPECT_EQ(claro.TextoBotao, 0xFFFFFFu);
    EXPECT_EQ(claro.Destrutivo, RGB(184, 50, 58));
    EXPECT_EQ(claro.Foco, clHighlight);
    EXPECT_EQ(claro.Fonte, "Segoe UI");
    const TTemaMensagem escuro = TTemaMensagem::Escuro();
    EXPECT_EQ(escuro.Fundo, RGB(40, 40, 40));
    EXPECT_EQ(escuro.Texto, RGB(240, 240, 240));
    EXPECT_EQ(escuro.Botao, RGB(13, 79, 147));
    EXPECT_EQ(escuro.Destrutivo, RGB(160, 38, 54));
    EXPECT_EQ(escuro.Foco, RGB(128, 208, 255));
    EXPECT_EQ(escuro.TextoBotao, 0xFFFFFFu);
    EXPECT_EQ(escuro.Fonte, "Segoe UI");
}

}  // namespace
