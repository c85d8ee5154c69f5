/*
 * Exercises the event rules with a valid request that each case spoils in one place and with
 * lambdas standing for the authority and the database. The cancellation tests follow a request
 * from its check to its recording and count the recordings to prove when one happens. The
 * remaining tests compare exact texts, so a changed label, blank or line position in the messages,
 * the field descriptions or the e-mail body shows up here.
 */
#include "transport/cte/emission/core/eventos_cte.h"
#include "transport/testing/erro_transporte_teste.h"

#include <gtest/gtest.h>

namespace transport {
namespace {

using platform::base::EErro;
using teste::Erro;

// A request that passes every check. The justification sits exactly on the limit, so taking one
// character away is enough to fail it.
TSolicitacaoCancelamentoCTe Pedido() {
    TSolicitacaoCancelamentoCTe s;
    s.Numero = 123;
    s.Serie = 1;
    s.Chave = "35270111222333000181570010000001231000000019";
    s.Protocolo = "135270000000001";
    s.XML = "<cteProc/>";
    s.Justificativa = "ERRO NA EMISSAO";  // 15 characters
    return s;
}

TEST(CancelamentoCTeTest, TheRequestIsCheckedInOrder) {
    struct Caso {
        // A plain function pointer is enough because the lambdas of the table capture nothing.
        void (*mudar)(TSolicitacaoCancelamentoCTe&);
        const char* erro;
    };
    const Caso casos[] = {
        {[](auto& s) { s.Justificativa = "   "; }, "Informe a justificativa do cancelamento."},
        {[](auto& s) {
             // Two faults at once: the justification is checked before the key, so its message is
             // the one expected.
             s.Justificativa = " ";
             s.Chave.clear();
         },
         "Informe a justificativa do cancelamento."},
        {[](auto& s) { s.Chave = "  "; }, "Chave de acesso do CT-e inválida."},
        {[](auto& s) { s.Protocolo = " "; }, "Número do protocolo inválido."},
        {[](auto& s) { s.XML = "\r\n"; }, "XML do CT-e não informado."},
        {[](auto& s) { s.Justificativa = "ERRO NA EMISSA"; },
         "A justificativa deve possuir no mínimo 15 caracteres."},
        // Counted before trimming: 12 characters and three blanks pass.
        {[](auto& s) { s.Justificativa = "  ERRO EMISSAO "; }, ""},
        {[](auto&) {}, ""},
    };
    for (const Caso& c : casos) {
        // Starts again from the valid request, so the changes of one case do not add up with those
        // of the next.
        TSolicitacaoCancelamentoCTe s = Pedido();
        c.mudar(s);
        // An empty expected text stands for a request that passes.
        EXPECT_EQ(Erro<EErro>([&] { ValidarSolicitacaoCancelamentoCTe(s); }),
                  QString::fromUtf8(c.erro))
            << s.Justificativa.toStdString();
    }
    // The table above compares texts caught as the base EErro; this pins the derived type, by
    // which a caller can tell a field to correct from other failures.
    EXPECT_THROW(
        {
            TSolicitacaoCancelamentoCTe s = Pedido();
            s.Justificativa = "CURTA";
            ValidarSolicitacaoCancelamentoCTe(s);
        },
        EArgumentoCTe);
}

TEST(CancelamentoCTeTest, OnlyARegisteredCancellationIsRecordedAndAFailedRecordIsPending) {
    // Runs on through the whole test, so each later check also proves that nothing was recorded in
    // between.
    int gravados = 0;
    QString xmlGravado;
    const auto persistir = [&](const TDadosEventoCTe& e, const QString& xml) {
        ++gravados;
        xmlGravado = xml;
        EXPECT_EQ(e.Tipo, "CANC");
    };
    // Builds a transmission that answers with the given status and always the same protocol; the
    // reason changes only for 573.
    const auto responder = [](int status) {
        return [status](const TSolicitacaoCancelamentoCTe& s, TDadosEventoCTe& e) {
            e.Numero = s.Numero;
            e.Tipo = "CANC";
            e.Status = status;
            e.Motivo = status == 573 ? "Rejeicao: Duplicidade de evento" : "Evento registrado";
            e.Protocolo = "135270000000077";
        };
    };
    for (int status : {135, 155}) {
        EXPECT_EQ(Erro<EErro>([&] { CancelarCTe(Pedido(), responder(status), persistir); }), "");
    }
    // One recording for 135 and one for 155.
    EXPECT_EQ(gravados, 2);
    // The XML recorded is the one from the request, passed through CancelarCTe unchanged.
    EXPECT_EQ(xmlGravado, "<cteProc/>");
    EXPECT_EQ(Erro<EErro>([&] { CancelarCTe(Pedido(), responder(573), persistir); }),
              "Ocorreu o seguinte erro ao cancelar o Conhecimento Eletrônico:\r\nCódigo: "
              "573\r\nMotivo: Rejeicao: Duplicidade de evento");
    // Still two: status 573 raised before the recording step was reached.
    EXPECT_EQ(gravados, 2);
    // Nothing goes out for a request that fails its check.
    bool transmitido = false;
    TSolicitacaoCancelamentoCTe curta = Pedido();
    // Twelve characters, three below the limit.
    curta.Justificativa = "CURTA DEMAIS";
    EXPECT_THROW(CancelarCTe(
                     curta, [&](const auto&, auto&) { transmitido = true; }, persistir),
                 EArgumentoCTe);
    EXPECT_FALSE(transmitido);
    // Caught by hand because both the type and the text matter: the error of the recording must
    // arrive as the pending type, with its own message placed after the protocol.
    try {
        CancelarCTe(Pedido(), responder(135), [](const TDadosEventoCTe&, const QString&) {
            throw platform::base::EErro("O CT-e já está cancelado.");
        });
        // Reached only if the call returns normally, which would otherwise let the test pass
        // without checking anything.
        ADD_FAILURE() << "no error";
    } catch (const ECancelamentoCTePendenteConferencia& e) {
        EXPECT_EQ(e.Mensagem(),
                  "A SEFAZ registrou o cancelamento no protocolo 135270000000077. Consulte a "
                  "situação antes de tentar novamente. O CT-e já está cancelado.");
    }
}

TEST(CartaCorrecaoCTeTest, FieldTextsAndTheCompositionOfTheCorrections) {
    TCampoCartaCorrecaoCTe campo{7, "compl", "xObs", "Observações Gerais",
                                 "Dados complementares do CT-e"};
    EXPECT_EQ(campo.DescricaoCompleta(), "007 | Dados complementares do CT-e | Observações Gerais");
    // Four digits are past the padded range and stay whole.
    EXPECT_EQ((TCampoCartaCorrecaoCTe{1234, "g", "c", "D", "G"}).DescricaoCompleta(),
              "1234 | G | D");
    // Empty descriptions keep both separators.
    EXPECT_EQ((TCampoCartaCorrecaoCTe{0, "g", "c", "", ""}).DescricaoCompleta(), "000 |  | ");

    TCorrecoesCTe lista;
    EXPECT_EQ(Erro<EErro>([&] { lista.Adicionar(nullptr, "x"); }),
              "Informe o campo que deve ser corrigido.");
    EXPECT_EQ(Erro<EErro>([&] { lista.Adicionar(&campo, " \r\n "); }),
              "Informe o conteúdo da correção.");
    // Neither refused call left an item behind.
    EXPECT_EQ(lista.Count(), 0);
    const QString longo = QString(250, 'A');
    lista.Adicionar(&campo, longo);
    lista.Adicionar(&campo, "  SEGUNDA CORRECAO  ");
    TCampoCartaCorrecaoCTe nome{76, "rem", "xNome", QString(120, 'd'), "Remetente"};
    lista.Adicionar(&nome, "NOVO NOME");
    // Stops the test here on a wrong count, since the lines below read items by index.
    ASSERT_EQ(lista.Count(), 3);
    EXPECT_EQ(lista.Item(0).Conteudo, QString(200, 'A')) << "cut to the stored 200 characters";
    EXPECT_EQ(lista.Item(0).Coluna, 7);
    EXPECT_EQ(lista.Item(1).Conteudo, "  SEGUNDA CORRECAO  ") << "kept as typed";
    // The description had 120 characters and is cut to 100.
    EXPECT_EQ(lista.Item(2).Descricao.size(), 100);
    EXPECT_EQ(lista.Item(2).Grupo, "rem");
    lista.Remover(0);
    ASSERT_EQ(lista.Count(), 2);
    // The second item has moved to index 0.
    EXPECT_EQ(lista.Item(0).Conteudo, "  SEGUNDA CORRECAO  ");
    // Index 5 is outside a list of two, so the call changes nothing.
    lista.Remover(5);
    EXPECT_EQ(lista.Count(), 2);
}

TEST(EmailCTeTest, BodyLinesPhoneMaskAndTheEventCheck) {
    TDadosEmailCTe d;
    d.Numero = 123;
    d.Serie = 1;
    d.Emissao = QDate(2027, 1, 1);
    d.Emitente = "TRANSPORTADORA TESTE LTDA";
    d.Destinatario = "DESTINO COMERCIO LTDA";
    d.Autorizacao = QDate(2027, 1, 2);
    d.Protocolo = "135270000000001";
    d.Chave = "35270111222333000181570010000001231000000019";
    d.Cidade = "São Paulo";
    d.UF = "SP";
    d.Fone = "(11) 3333-4444";
    d.Portal = "https://www.cte.fazenda.gov.br/portal";
    d.Produto = "Produto";
    d.EmailSuporte = "suporte@fabricante.com.br";
    d.SiteSuporte = "www.fabricante.com.br";
    d.FoneSuporte = "(11) 4000-0000";
    const QStringList l = MontarCorpoEmailCTe(d);
    // Checked with ASSERT because the lines below index the list directly.
    ASSERT_EQ(l.size(), 38);
    EXPECT_EQ(l[0], "Prezados,");
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[3], "Número:000000123");
    EXPECT_EQ(l[4], "Série: 001");
    EXPECT_EQ(l[5], "Data de Emissão: 01/01/2027");
    EXPECT_EQ(l[7], "Destinatário: DESTINO COMERCIO LTDA");
    EXPECT_EQ(l[9], "Autorizado em: 02/01/2027");
    EXPECT_EQ(l[10], "Número do protocolo: 135270000000001");
    EXPECT_EQ(l[11], "Chave de acesso: 35270111222333000181570010000001231000000019");
    EXPECT_TRUE(
        l[19].endsWith("em https://www.cte.fazenda.gov.br/portal, utilizando a chave de "
                       "acesso contida no CT-e."));
    EXPECT_EQ(l[22], "Atenciosamente,");
    EXPECT_EQ(l[24], "TRANSPORTADORA TESTE LTDA");
    EXPECT_EQ(l[25], "São Paulo/SP");
    // The ten digits of the phone fill the mask: 11 goes to the area code and the other eight to
    // the two halves.
    EXPECT_EQ(l[26], "(0xx11) 3333.4444");
    EXPECT_EQ(l[30], QString(30, '-'));
    EXPECT_EQ(l[31], "Enviado automaticamente por:");
    EXPECT_EQ(l.mid(33, 4), (QStringList{"Produto", "suporte@fabricante.com.br",
                                         "www.fabricante.com.br", "(11) 4000-0000"}));
    // Without digits all ten positions are blank and only the fixed characters of the mask remain.
    EXPECT_EQ(TelefoneEmailCTe(""), "(0xx  )     .    ");
    // Punctuation and blanks are dropped, so both spellings give the same eight digits.
    EXPECT_EQ(TelefoneEmailCTe("3333-4444"), TelefoneEmailCTe("  33334444"));
    // Eight digits fill the mask from the right and leave the area code blank.
    EXPECT_EQ(TelefoneEmailCTe("33334444"), "(0xx  ) 3333.4444");

    EXPECT_EQ(ValidarEnvioEmailEvento("  ", "<x/>"), "Email não foi informado!");
    EXPECT_EQ(ValidarEnvioEmailEvento("a@b.com", " "), "Evento não possui arquivo XML");
    EXPECT_EQ(ValidarEnvioEmailEvento("a@b.com", "<x/>"), "");
}

}  // namespace
}  // namespace transport
