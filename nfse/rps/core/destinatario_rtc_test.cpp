// The IBS/CBS recipient: the indicator, the check with its guiding messages and the DPS group.
#include "nfse/rps/core/destinatario_rtc.h"

#include "nfse/rps/core/testing/valores_rps_teste.h"

#include <gtest/gtest.h>

#include <functional>

namespace nfse {
namespace {

// A recipient that passes every check, so a case that changes one field can fail for that field
// alone. The CNPJ carries matching check digits: 112223330001 weighs 102, remainder 3, digit 8;
// with the 8 it weighs 120, remainder 10, digit 1.
TDadosDestinatarioRTC Completo() {
    TDadosDestinatarioRTC d;
    d.CNPJCPF = "11.222.333/0001-81";
    d.Nome = "CONDOMINIO AURORA";
    d.Endereco = "RUA DAS FLORES";
    d.Numero = "12";
    d.Complemento = "BLOCO B";
    d.Bairro = "CENTRO";
    d.CEP = "01001000";
    d.Cidade = "SAO PAULO";
    d.UF = "SP";
    d.CodigoMunicipio = 3550308;
    d.Telefone = "11999998888";
    d.Email = "sindico@aurora.com.br";
    return d;
}

// The indicator is trimmed before the conversion, so " 1 " counts as "1".
TEST(DestinatarioRTC, TheIndicatorThroughTheLibrarysConversion) {
    EXPECT_FALSE(DestinatarioDiferenteDoTomador("0"));
    EXPECT_TRUE(DestinatarioDiferenteDoTomador(" 1 "));
    // "01" is refused because the conversion compares text, not numbers, and " " becomes empty
    // once trimmed.
    for (const char* invalido : {"2", "", " ", "01"}) {
        try {
            DestinatarioDiferenteDoTomador(QString::fromLatin1(invalido));
            // Reached when the call returns instead of raising; without this line a wrongly
            // accepted text would let the test pass.
            ADD_FAILURE() << '"' << invalido << '"';
        } catch (const std::exception& e) {
            // The expected text carries the trimmed value, as the conversion never sees the
            // spaces. Both sides are read as UTF-8 because the message has an accented letter.
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QString::fromUtf8("Valor string inválido para TindDest: %1")
                          .arg(QString::fromLatin1(invalido).trimmed()));
        }
    }
}

// Each case starts from the complete recipient and breaks one thing, so the message names the rule
// that fired. "11.222.333/0001-82" differs from the valid number in its last check digit, and the
// alphanumeric case in lower case shows that letters are raised before the validation.
TEST(DestinatarioRTC, EachGapPointsToTheRecipientSection) {
    // Completo() is called again for each case, so one case's change never reaches the next.
    const auto com = [](std::function<void(TDadosDestinatarioRTC&)> f) {
        return teste::Com(Completo(), f);
    };
    const auto incompleto = [](const char* campo) {
        return QStringLiteral(
                   "Destinatario RTC incompleto: informe %1 na secao Destinatario da "
                   "NFS-e.")
            .arg(QString::fromLatin1(campo));
    };
    // Expected for a zero code, an empty city and an empty UF alike, since the check joins the
    // three in one condition.
    const QString municipio = QStringLiteral(
        "Destinatario RTC incompleto: selecione Municipio na secao Destinatario da NFS-e.");
    using Caso = teste::CasoConferencia<TDadosDestinatarioRTC>;
    for (const Caso& c : std::vector<Caso>{
             {"complete", Completo(), {}},
             {"cpf", com([](auto& d) { d.CNPJCPF = "529.982.247-25"; }), {}},
             {"alphanumeric_cnpj_in_lower_case",
              com([](auto& d) { d.CNPJCPF = "12.abc.345/01de-35"; }),
              {}},
             {"no_document", com([](auto& d) { d.CNPJCPF.clear(); }),
              QStringLiteral(
                  "  O indicador RTC desta nota informa que o destinatario e diferente do "
                  "tomador,\r\n  mas o CPF/CNPJ do destinatario nao foi informado.\r\n\r\n  Se o "
                  "tomador tambem for o destinatario, abra o RPS > 1. Nota e partes,\r\n  marque "
                  "\"Tomador tambem e o destinatario\" e confirme a nota.\r\n  Se for outra "
                  "pessoa ou empresa, preencha o CPF/CNPJ na secao Destinatario.")},
             {"wrong_check_digit", com([](auto& d) { d.CNPJCPF = "11.222.333/0001-82"; }),
              QStringLiteral("Destinatario RTC invalido: corrija o CPF/CNPJ na secao "
                             "Destinatario da NFS-e.")},
             {"no_name", com([](auto& d) { d.Nome.clear(); }), incompleto("Nome / razao social")},
             {"no_street", com([](auto& d) { d.Endereco.clear(); }), incompleto("Logradouro")},
             {"no_number", com([](auto& d) { d.Numero.clear(); }), incompleto("Numero")},
             {"no_district", com([](auto& d) { d.Bairro.clear(); }), incompleto("Bairro")},
             {"no_cep_with_a_municipality", com([](auto& d) { d.CEP.clear(); }), incompleto("CEP")},
             {"no_municipality", com([](auto& d) { d.CodigoMunicipio = 0; }), municipio},
             {"no_city", com([](auto& d) { d.Cidade.clear(); }), municipio},
             {"cep_but_no_uf", com([](auto& d) { d.UF.clear(); }), municipio},
             {"optional_fields_empty",
              com([](auto& d) {
                  // These three are copied to the DPS but never checked, so clearing all of them
                  // still gives an empty message.
                  d.Complemento.clear();
                  d.Telefone.clear();
                  d.Email.clear();
              }),
              {}},
         })
        EXPECT_EQ(ValidarDestinatarioRTC(c.valor), c.mensagem) << c.nome;
}

// Follows each field from the recipient to its place in the group, with the municipality, CEP and
// UF inside the national address.
TEST(DestinatarioRTC, FillsTheRecipientGroupOfTheDPS) {
    TDadosDestinatarioRTC d = Completo();
    // Lower case and punctuation on purpose: the group must hold "12ABC34501DE35", not the text as
    // typed.
    d.CNPJCPF = "12.abc.345/01de-35";
    nfse::library::TDadosdaPessoa dest;
    PreencherDestinatarioDPS(d, dest);
    EXPECT_EQ(dest.CNPJCPF, QStringLiteral("12ABC34501DE35"));
    EXPECT_EQ(dest.xNome, QStringLiteral("CONDOMINIO AURORA"));
    EXPECT_EQ(dest.fone, QStringLiteral("11999998888"));
    EXPECT_EQ(dest.email, QStringLiteral("sindico@aurora.com.br"));
    EXPECT_EQ(dest.xPais, QStringLiteral("BRASIL"));
    EXPECT_EQ(dest.ender.xLgr, QStringLiteral("RUA DAS FLORES"));
    EXPECT_EQ(dest.ender.nro, QStringLiteral("12"));
    EXPECT_EQ(dest.ender.xCpl, QStringLiteral("BLOCO B"));
    EXPECT_EQ(dest.ender.xBairro, QStringLiteral("CENTRO"));
    EXPECT_EQ(dest.ender.endNac.cMun, 3550308);
    EXPECT_EQ(dest.ender.endNac.CEP, QStringLiteral("01001000"));
    EXPECT_EQ(dest.ender.endNac.UF, QStringLiteral("SP"));
    EXPECT_EQ(dest.ender.endNac.xMunicipio, QStringLiteral("SAO PAULO"));
    // The same group is filled a second time to show that the new document replaces the old one
    // instead of being added to it. The 18 typed characters of the numeric CNPJ come down to 14
    // digits.
    PreencherDestinatarioDPS(Completo(), dest);
    EXPECT_EQ(dest.CNPJCPF, QStringLiteral("11222333000181"));
}

}  // namespace
}  // namespace nfse
