/*
 * Checks the BRB layout from the outside: the ASBACE key and barcode, the DCB remittance, the
 * return reader and the occurrence tables. The tests share one boleto, b, which Preparar brings
 * back to a known BRB beneficiary with no titles; Titulo then adds a title and the test changes
 * the fields it cares about. Table-driven tests call Preparar at the start of each round, so that
 * one case does not leak into the next. The remittance is compared with a stored file, single
 * fields by line and position, and refusals by a piece of the error text.
 */
#include "banking/brb/core/fx_banco_brb.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("brb/core", nome);
}

class Brb : public testing::TesteDeLeiaute {
protected:
    Brb() { Preparar(); }

    // RegistrarLayoutBRB comes before SetTipoCobranca, so that choosing cobBRB finds the BRB
    // layout Br() counts on. Settings the cases alter, such as Modalidade, Conta, Convenio and
    // LayoutRemessa, are set back here; a new case that changes another setting needs it added.
    void Preparar() {
        RegistrarLayoutBRB();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c400;
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBRB);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        // These values are shorter than their places in the key, so they exercise the zero
        // filling: branch 123 becomes 000123, and account 12345 with digit 6 becomes 0123456.
        c.SetAgencia(QStringLiteral("123"));
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
        c.Modalidade = QStringLiteral("1");
        c.Convenio.clear();
    }

    TFxTitulo& Titulo(const char* nossoNumero) {
        TFxTitulo& t = testing::TituloDeCarteira(b, "", nossoNumero);
        testing::PagadorPessoaFisica(t.Sacado, {"Osasco", "SP", "06029-900"});
        return t;
    }

    // A cast to a reference throws std::bad_cast when the bank holds another layout, so a lost
    // registration stops the test instead of exercising the wrong class.
    TFxBancoBRB& Br() { return dynamic_cast<TFxBancoBRB&>(b.Banco().BancoClass()); }
};

TEST_F(Brb, ChaveAsbaceECodigoDeBarras) {
    // The first key reads 000123 (branch), 0123456 (account and digit), 1 (modality), 001234
    // (number), 070 (bank), 63 (check digits). The second case gives the number with twelve
    // digits, whose leading zeros must not count against the key's six.
    struct Caso {
        const char* modalidade;
        const char* nossoNumero;
        const char* chave;
    };
    // Digits worked by hand (modulus 10, then modulus 11 with weights 2 to 7); for number 1 the
    // first remainder is 1: D1 9 becomes 0 and D2 is taken again.
    const Caso casos[] = {
        {"1", "1234", "0001230123456100123407063"},
        {"3", "000000001234", "0001230123456300123407046"},
        {"1", "1", "0001230123456100000107006"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nossoNumero);
        Preparar();
        b.Cedente().Modalidade = QString::fromUtf8(c.modalidade);
        TFxTitulo& t = Titulo(c.nossoNumero);
        EXPECT_EQ(Br().MontarChaveASBACE(t), QString::fromUtf8(c.chave));
        // The printed number is the key without its first 13 characters, the branch and account:
        // 1, 001234, 070 and 63 remain.
        EXPECT_EQ(b.Banco().MontarCampoNossoNumero(t), QString::fromUtf8(c.chave).mid(13));
    }
    Preparar();
    TFxTitulo& t = Titulo("1234");
    // Bank 070, currency 9, check digit 4, due date factor 1047 (10 April 2025), value 0000015000
    // (150.00), then the 25-digit key.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("07094104700000150000001230123456100123407063"));
    // The account in groups of three whatever the machine's number format.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("000-123.012.345-6"));
    // The default locale belongs to the whole process, so it is put back for later tests. The
    // EXPECT above does not stop the test on failure, so this line is still reached.
    QLocale::setDefault(QLocale::system());
    // XX fills the place of the check digits: getting 63 shows that just the first 23 characters
    // enter the sums.
    EXPECT_EQ(TFxBancoBRB::CalculaDigitosChaveASBACE(QStringLiteral("00012301234561001234070XX")),
              QStringLiteral("63"));

    struct Recusa {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    const Recusa recusas[] = {
        {"sem modalidade",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().Modalidade = QStringLiteral(" "); },
         "Campo Modalidade não informado, impossivel continuar."},
        {"nosso número acima de seis dígitos",
         [](TFxBoleto&, TFxTitulo& t) { t.SetNossoNumero(QStringLiteral("1234567")); },
         "nosso número (chave ASBACE)"},
        {"conta que não é número",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().SetConta(QStringLiteral("12A45")); }, "conta"},
    };
    // Each fault is tried twice on the same title, first through the barcode and then through the
    // remittance, because both depend on the key and must refuse with the same message.
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(r.nome);
        Preparar();
        TFxTitulo& titulo = Titulo("1234");
        r.preparar(b, titulo);
        try {
            b.Banco().MontarCodigoBarras(titulo);
            ADD_FAILURE() << "aceito";
        } catch (const EFxBoleto& e) {
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(r.mensagem)))
                << e.Mensagem().toStdString();
        }
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, r.mensagem));
    }
}

TEST_F(Brb, RemessaDcbConfereComArquivoDeReferencia) {
    b.Cedente().Modalidade = QStringLiteral("3");
    TFxTitulo& t1 = Titulo("1234");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("SEU1001");
    t1.ValorMoraJuros = 0.05;
    t1.PercentualMulta = 2;
    // Protest takes instruction 1 and pushes the interest code into instruction 2.
    t1.SetDataProtesto(Dia(2025, 4, 20));

    // Currency's raw unit is a ten-thousandth, so 1234500 is 123.45, of which 24.69 is the 20 %
    // expected in the file.
    TFxTitulo& t2 = Titulo("2");
    testing::TituloDeEmpresa(t2, Currency::FromRaw(1234500));  // fixed 24.69 is 20 %
    t2.EspecieDoc = QStringLiteral("NP");
    t2.DataLimitePagto = Dia(2025, 4, 30);

    const QByteArray remessa = Remessa(1);
    EXPECT_TRUE(testing::ConfereComArquivo(remessa, "brb/core", "remessa400.rem"));
    // The header is shorter than the details, so its length is measured up to the first carriage
    // return.
    EXPECT_EQ(remessa.left(remessa.indexOf('\r')).size(), 39);
    // Writing leaves the titles' instructions as they were.
    EXPECT_TRUE(t1.Instrucao1.isEmpty());
    EXPECT_TRUE(t2.Instrucao2.isEmpty());
}

TEST_F(Brb, InstrucoesECamposDoDetalhe) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int pos;
        const char* esperado;
    };
    // Position 276 starts four two-digit fields: code 1, days 1, code 2, days 2. A limit on the
    // due date itself gives 13 with 00 days and leaves the second pair at zeros.
    const Caso casos[] = {
        {"modalidade 1 leva o nosso número", [](TFxBoleto&, TFxTitulo&) {}, 210, "100123407063"},
        {"limite no próprio vencimento",
         [](TFxBoleto&, TFxTitulo& t) { t.DataLimitePagto = t.Vencimento(); }, 276, "13000000"},
        {"protesto e limite juntos",
         [](TFxBoleto&, TFxTitulo& t) {
             // Counted from the due date of 10 April, protest on the 25th gives 09 with 15 days
             // and the limit on the 15th gives 94 with 05. Protest keeps the first place even
             // though its date is later.
             t.DataLimitePagto = Dia(2025, 4, 15);
             t.SetDataProtesto(Dia(2025, 4, 25));
         },
         276, "09159405"},
        {"protesto em dias úteis",
         [](TFxBoleto&, TFxTitulo& t) {
             // With business days the field carries the 3 of DiasDeProtesto, not the five calendar
             // days between 10 and 15 April.
             t.TipoDiasProtesto = diUteis;
             t.DiasDeProtesto = 3;
             t.SetDataProtesto(Dia(2025, 4, 15));
         },
         276, "0903"},
        {"documento do sacado sem máscara", [](TFxBoleto&, TFxTitulo&) {}, 13, "00012345678909"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("06.029-900"); }, 114,
         "06029900"},
        {"textos com acentos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Açaí Ímpar Ltda"); },
         27, "ACAI IMPAR LTDA"},
        {"espécie sem código",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("XX"); }, 145, "39"},
        {"convênio informado",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().Convenio = QStringLiteral("123456"); }, 154,
         "1234"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("1234");
        c.preparar(b, t);
        const QString linha = Linha(2);
        EXPECT_TRUE(testing::CampoNaPosicao(linha, 400, c.pos, c.esperado));
    }
    Preparar();
    Titulo("1");
    b.LayoutRemessa = c240;
    EXPECT_TRUE(testing::RemessaRecusada(b, 1, "CNAB 240 não está disponível para o banco BRB"));
}

TEST_F(Brb, RetornoLiquidacao) {
    LerRetorno(Fixture("retorno400.ret"));
    // ASSERT rather than EXPECT: the lines below index the list and must not run on a shorter one.
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("000000001234"));
    EXPECT_EQ(pago.SeuNumero.trimmed(), QStringLiteral("SEU1001"));
    EXPECT_EQ(pago.NumeroDocumento.trimmed(), QStringLiteral("1001"));
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.Vencimento(), Dia(2025, 4, 10));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    // The 151 received is the 150 of the title plus 1 of interest, checked below; the 2.50 charge
    // is not taken off.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.DataBaixa, Dia(2025, 4, 14));
    EXPECT_EQ(b.ListadeBoletos[1].OcorrenciaOriginal.Tipo, toRetornoRegistroConfirmado);

    // A return of a header and a trailer only: no titles, the file date set.
    const QByteArray r = Fixture("retorno400.ret");
    // The stored file has a header, two details and a trailer, so items 0 and 3 are its first and
    // last lines.
    QList<QByteArray> linhas = r.split('\n');
    Preparar();
    LerRetorno(linhas.at(0) + '\n' + linhas.at(3) + '\n');
    EXPECT_EQ(b.ListadeBoletos.Count(), 0);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // Each case damages one field of the good file, given by line and position. The X falls inside
    // the 13 characters from 258 to 270, and the message must name that line and range so that the
    // field can be found.
    const Caso casos[] = {
        {"outro banco", Trocar(r, 1, 77, "237"), "banco diferente"},
        {"não é retorno", Trocar(r, 1, 3, "REMESSA"), "layout CNAB400 válido"},
        {"valor danificado numa liquidação", Trocar(r, 2, 258, "00000001X1000"),
         "Linha 2, posições 258 a 270"},
        {"ocorrência não numérica", Trocar(r, 3, 109, "0X"), "Linha 3, posições 109 a 110"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(Brb, TabelasDeCodigos) {
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(9), toRetornoLiquidado);
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(0), toRetornoBaixadoPorDevolucao);
    // Codes the bank does not use must also map to a type that has a description, so that a return
    // with a new code can still be shown.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(
            Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
    }
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoLiquidadoSemRegistro), QStringLiteral("05"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoChequeDevolvido), QString());
}

}  // namespace
}  // namespace banking
