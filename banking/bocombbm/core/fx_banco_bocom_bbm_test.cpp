/*
 * Runs the BOCOM BBM layout through the component, on a fixture that selects cobBancoBocomBBM and
 * fills in a complete cedente. The remittance tests build titles, generate the file and compare it
 * with a stored one or with single fields, while the refusal tests look for a piece of the
 * message. The return test reads Bradesco's sample with another bank code written into its header.
 * The table tests ask for code translations directly and end with a digest over the answers. Loops
 * over whole files call Preparar again for each case, because the titles stay in the shared
 * component b.
 */
#include "banking/bocombbm/core/fx_banco_bocom_bbm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_bradesco400.h"
#include "banking/cnab/core/arquivo_cnab.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/respostas_codigos_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

class BocomBBM : public testing::TesteDeLeiauteComPagador {
protected:
    BocomBBM() { Preparar(); }

    // Brings b back to a known state, so a test may call it again between cases. When the type is
    // already cobBancoBocomBBM, SetTipoCobranca returns early and the same layout object stays in
    // use.
    void Preparar() {
        // Both registrations come before SetTipoCobranca, which takes the factory from the
        // registry at that moment; registering afterwards would not change a layout already built.
        RegistrarLayoutBradesco();
        RegistrarLayoutBocomBBM();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c400;
        // With a clock that stands still, a file compared with a stored one does not change from
        // one day to the next.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBancoBocomBBM);
        TFxCedente& c = b.Cedente();
        c.Nome = QStringLiteral("Mercearia Sao Joao Ltda");
        c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
        c.CodigoCedente = QStringLiteral("4567890");
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
    }

    // A title of wallet 09 issued by the client (tceCedente), the kind that may go out without a
    // nosso número.
    TFxTitulo& Titulo09(const char* nossoNumero) {
        TFxTitulo& t = Titulo("09", nossoNumero);
        t.CarteiraEnvio = tceCedente;
        return t;
    }
};

// Two titles that differ on purpose: the first brings messages, a fine, interest and a drawer with
// an address, the second a company as payer and an NF-e key. Together they put the optional
// records and the longer detail into one compared file.
TEST_F(BocomBBM, Remessa400ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = Titulo09("1");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.PercentualMulta = 2;
    t1.ValorMoraJuros = 0.05;
    t1.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento"),
                              QStringLiteral("Juros de R$ 0,05 ao dia")};
    testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                             {"Carapicuíba", "SP", "06300-100"});
    TFxTitulo& t2 = Titulo09("2");
    testing::TituloDeEmpresa(t2, Currency::FromRaw(12345000));
    t2.SeuNumero = QStringLiteral("1002");
    t2.Sacado.Complemento = QStringLiteral("sala 3");
    TFxDadosNFe nfe;
    // The key has 44 digits, which is just what positions 401 to 444 hold.
    nfe.ChaveNFe = QStringLiteral("35250311222333000181550010000012341000012345");
    t2.ListaDadosNFe.push_back(nfe);
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "bocombbm/core", "remessa400.rem"));
}

TEST_F(BocomBBM, CamposDaRemessa400) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    const Caso casos[] = {
        // One message line goes in record "2" as well.
        {"uma linha de mensagem",
         [](TFxBoleto&, TFxTitulo& t) { t.Mensagem = QStringList{QStringLiteral("Única")}; }, 3, 1,
         "2UNICA "},
        {"multa fixa como percentual",
         [](TFxBoleto&, TFxTitulo& t) {
             // With MultaValorFixo set, PercentualMulta holds an amount. On the 150.00 title 3.00
             // is 3 / 150 * 100 = 2 percent, so "2" is expected at 66 and 0200, with two decimals,
             // right after it.
             t.MultaValorFixo = true;
             t.PercentualMulta = 3;  // 3.00 on 150.00
         },
         2, 66, "20200"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6.029-900"); }, 2, 327,
         "06029900"},
        {"CEP do sacador",
         [](TFxBoleto&, TFxTitulo& t) {
             // The drawer's CEP has seven digits and a mask; 6029-900 is expected as 06029900,
             // filled with a zero on the left.
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "6029-900"});
         },
         3, 47, "06029900"},
        {"nome com acentos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("João Ávila"); }, 2,
         235, "JOAO AVILA "},
        // A client-issued title without a number: eleven zeros and "0", as record "7" has them.
        {"sem nosso número", [](TFxBoleto&, TFxTitulo& t) { t.SetNossoNumero(QString()); }, 2, 71,
         "000000000000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo09("12345");
        c.preparar(b, t);
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(c.linha), 400, c.pos, c.esperado));
    }
}

// Each case spoils one thing and names a piece of the message expected, so a refusal for another
// reason does not pass for the right one.
TEST_F(BocomBBM, RemessaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxTitulo&)> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"chave de 43", c400,
         [](TFxTitulo& t) {
             TFxDadosNFe n;
             // One digit short of the 44 that a key needs.
             n.ChaveNFe = QString(43, QChar('1'));
             t.ListaDadosNFe.push_back(n);
         },
         "chave da NF-e"},
        {"espécie de três letras", c400, [](TFxTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); },
         "espécie"},
        {"CNAB 240", c240, [](TFxTitulo&) {}, "Não permitido para o layout deste banco."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        // Set after Preparar, which puts the format back to c400.
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo09("12345");
        c.preparar(t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

// Follows the bank's identity through a return: the file is read under 107, yet slips and
// remittances must be under 237 afterwards, whether the read succeeds or fails.
TEST_F(BocomBBM, Retorno400) {
    const QByteArray r237 = testing::ArquivoDeTeste("bradesco/core", "retorno400.ret");
    // Positions 77 to 79 of the header carry the bank code, so the same Bradesco sample serves
    // both as an accepted and as a refused file.
    const QByteArray r107 = Trocar(r237, 1, 77, "107");
    LerRetorno(r107);
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.ListadeBoletos[0].OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(b.ListadeBoletos[0].ValorRecebido, Currency::FromInt(151));
    // The slips and files are under 237 and "BRADESCO" again.
    EXPECT_EQ(Banco().Numero(), 237);
    EXPECT_EQ(Banco().Nome(), QStringLiteral("BRADESCO"));
    // The barcode starts with the bank number, so a 107 left over from the read would show up
    // here.
    EXPECT_TRUE(b.Banco().MontarCodigoBarras(Titulo09("1")).startsWith(QStringLiteral("237")));
    // Clears the three titles just read before the refusals are tried.
    Preparar();
    EXPECT_TRUE(testing::RetornoRecusado(b, Trocar(r237, 1, 77, "341"), "banco diferente"));
    EXPECT_EQ(Banco().Numero(), 237);
    EXPECT_TRUE(testing::RetornoRecusado(b, Trocar(r107, 2, 254, "00000000X5100"),
                                         "Linha 2, posições 254 a 266"));
    EXPECT_EQ(Banco().Numero(), 237);
    EXPECT_EQ(Banco().Nome(), QStringLiteral("BRADESCO"));
}

TEST_F(BocomBBM, TabelasDeCodigos) {
    // Covers the codes without a row as well: whatever type they fall back to must still have a
    // description.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(
            Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
    }
    EXPECT_EQ(
        Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, QStringLiteral("00")),
        QStringLiteral("00-Ocorrencia aceita"));
    // An unlisted code comes back followed by " - Outros Motivos", with spaces round the hyphen,
    // whereas listed texts have the code and hyphen joined.
    EXPECT_EQ(
        Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, QStringLiteral("XY")),
        QStringLiteral("XY - Outros Motivos"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, QStringLiteral("77")),
              QStringLiteral("70-Transferencia para desconto nao permitido para a carteira"));
    EXPECT_EQ(
        Banco().CodMotivoRejeicaoToDescricao(toRetornoOcorrenciasDoSacado, QStringLiteral("116")),
        QStringLiteral("116-Pagador aceita/reconhece o faturamento"));
    // The two remittance tables are not inverses at 20: that code reads as toRemessaRegistrar,
    // while toRemessaAlterarValorTitulo is written as "20".
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(20), toRemessaRegistrar);
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaAlterarValorTitulo),
              QStringLiteral("20"));
    EXPECT_EQ(Banco().OrientacoesBanco(),
              QStringList{QStringLiteral(
                  "Crédito cedido ao BANCO BOCOM BBM S/A. Pagamento somente por este boleto.")});
}
// The kinds BOCOM BBM takes from Bradesco's table: every row gives Bradesco's text but where
// BOCOM BBM words it otherwise or lacks it, so a change to the shared table shows up here.
TEST_F(BocomBBM, MotivosCompartilhadosComOBradesco) {
    // The codes BOCOM BBM words otherwise, by kind.
    const std::pair<TFxTipoOcorrencia, std::vector<int>> proprios[] = {
        {toRetornoAlteracaoOutrosDadosRejeitada, {46, 53, 54, 88, 91}},
        {toRetornoBaixadoInstAgencia, {}},
        {toRetornoComandoRecusado, {45, 46, 47, 53}},
        {toRetornoDebitoTarifas, {3, 4, 55, 110}},
        {toRetornoEntradaRejeitaCEPIrregular, {}},
        {toRetornoLiquidadoAposBaixaOuNaoRegistro, {}},
        {toRetornoLiquidadoEmCartorio, {}},
    };
    for (const auto& [tipo, codigos] : proprios) {
        const std::span<const CodigoTexto> tabela = MotivosBradesco400(tipo);
        // An empty table would let the loop below pass without checking a single row.
        ASSERT_FALSE(tabela.empty()) << tipo;
        for (const CodigoTexto& linha : tabela) {
            // Codes with a wording of their own are left out here; some of them are checked one by
            // one further down.
            if (std::find(codigos.begin(), codigos.end(), linha.codigo) != codigos.end()) {
                continue;
            }
            SCOPED_TRACE(linha.texto);
            EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(tipo, CodigoDoisDigitos(linha.codigo)),
                      QString::fromUtf8(linha.texto));
        }
        // A code no table lists comes back as read.
        EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(tipo, QStringLiteral("7A")),
                  QStringLiteral("7A - Outros Motivos"));
    }
    // Its own wordings, a code Bradesco lacks, and Bradesco's fee 110 that it does not list.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, QStringLiteral("45")),
              QStringLiteral("45-Nome do Pagador não informado"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, QStringLiteral("99")),
              QStringLiteral("99-Telefone beneficiário não informado / inconsistente"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoAlteracaoOutrosDadosRejeitada,
                                                   QStringLiteral("54")),
              QStringLiteral("54-Beneficiário Final não informado"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, QStringLiteral("55")),
              QStringLiteral("55-Tarifa tentativa cons deb aut"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, QStringLiteral("110")),
              QStringLiteral("110 - Outros Motivos"));
    // The kinds it words otherwise throughout keep its own texts.
    EXPECT_EQ(
        Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixadoViaArquivo, QStringLiteral("10")),
        QStringLiteral("10-Baixa comandada pelo cliente"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, QStringLiteral("42")),
              QStringLiteral("42-Rateio não efetuado"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, QStringLiteral("07")),
              QStringLiteral("07-Agencia/Conta/Digito invalidos"));
}

// Every answer of the code tables, pinned: several of their rows come from tables that other
// layouts read too, and a change made there for one bank must not reach this one unseen.
TEST_F(BocomBBM, RespostasDasTabelasDeCodigos) {
    // The digest tells that some answer changed but not which one; the table tests above help to
    // find the row. Replace the value only when the change in the answers is intended.
    const std::string digesto = testing::DigestoDasRespostasDeCodigos(b, c400);
    EXPECT_EQ(digesto, "84157185331de966f6a8a7b647845b1dbbf35680a19de1a5405a613f6b6a126d");
    // The tables answer alike in both formats.
    EXPECT_EQ(testing::DigestoDasRespostasDeCodigos(b, c240), digesto);
}

}  // namespace
}  // namespace banking
