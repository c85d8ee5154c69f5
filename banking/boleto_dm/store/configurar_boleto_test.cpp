#include "banking/boleto_dm/store/configurar_boleto.h"

#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "banking/boleto/core/fx_boleto.h"
#include "banking/testing/boleto_fc_teste.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"

namespace banking {
namespace {

using platform::base::Currency;
using platform::db::MemoryField;
using platform::db::MemoryTable;

// A record of named values, as a screen's memory table holds it.
std::unique_ptr<MemoryTable> Registro(const QList<QPair<QString, QVariant>>& valores) {
    auto t = std::make_unique<MemoryTable>();
    QVariantList linha;
    for (const auto& [campo, valor] : valores) {
        MemoryField f;
        f.name = campo;
        f.type = valor.typeId() == QMetaType::Int              ? platform::db::FieldType::Integer
                 : valor.typeId() == QMetaType::QDate          ? platform::db::FieldType::Date
                 : valor.userType() == qMetaTypeId<Currency>() ? platform::db::FieldType::Numeric
                                                               : platform::db::FieldType::VarChar;
        t->AddField(f);
        linha << valor;
    }
    t->Open();
    t->Append(linha);
    return t;
}

std::unique_ptr<MemoryTable> Configuracao(const QString& banco, const QVariant& layout) {
    return Registro({{"ID_BANCO", banco},
                     {"AGENCIA", " 1234 "},
                     {"AGENCIA_DIGITO", " 5 "},
                     {"CONTA", " 98765 "},
                     {"CONTA_DIGITO", " 0 "},
                     {"CODIGO_CEDENTE", " 445566 "},
                     {"CONVENIO", " 7788 "},
                     {"MODALIDADE", " 01 "},
                     {"DIR_ARQ_RETORNO", " /retorno "},
                     {"DIR_ARQ_REMESSA", "/remessa/"},
                     {"LAYOUT_CNAB", layout}});
}

class ConfigurarBoletoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = std::make_unique<testsupport::BancoTeste>();
        testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco_->Params());
    }
    static void TearDownTestSuite() { banco_.reset(); }
    void SetUp() override {
        Executar("delete from TBEMPRESA");
        Executar(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_ENDERECO, "
            "EMP_NUMERO, EMP_BAIRRO, EMP_CIDADE, EMP_UF, EMP_CEP, EMP_FONE) values (1, ' Mercearia "
            "Sao Joao Ltda ', '11222333000181', ' Rua das Flores ', '100', 'Centro', 'Osasco', "
            "'SP', '06029900', '1133334444')");
        b.Relogio = testing::RelogioFixo;
    }
    static void Executar(const char* sql) {
        platform::db::Connection c(banco_->Params());
        c.Open();
        platform::db::Query q(c);
        q.SetSQL(QString::fromUtf8(sql));
        q.ExecSQL();
    }
    static QString Falha(const std::function<void()>& f) {
        try {
            f();
        } catch (const platform::base::EErro& e) {
            return e.Mensagem();
        }
        return {};
    }

    inline static std::unique_ptr<testsupport::BancoTeste> banco_;
    teste_fc::BancoSlipRegistrado leiaute;
    TFxBoleto b;
    TFxBoletoFCFortes fc;
};

TEST_F(ConfigurarBoletoTest, FillsTheComponentFromTheCompanyAndTheConfiguration) {
    struct Caso {
        QVariant layout;
        TFxLayoutRemessa antes;
        TFxLayoutRemessa depois;
    };
    const Caso casos[] = {{0, c240, c400},
                          {1, c400, c240},
                          {2, c240, c240},  // another value keeps the layout
                          {2, c400, c400},
                          {QVariant(), c240, c400}};  // NULL reads as 0
    for (const Caso& c : casos) {
        TFxBoleto x;
        TFxBoletoFCFortes impressao;
        x.LayoutRemessa = c.antes;
        const auto config = Configuracao(QStringLiteral("cobBradesco"), c.layout);
        ConfigurarBoleto(x, impressao, true, CamposDe(*config), QStringLiteral("/opt/bo"));
        EXPECT_EQ(x.LayoutRemessa, c.depois) << c.layout.toString().toStdString();
        EXPECT_EQ(x.FxBoletoFC(), &impressao);
        EXPECT_EQ(x.Banco().TipoCobranca(), cobBradesco);
        EXPECT_EQ(x.DirArqRetorno, QStringLiteral(" /retorno "));  // as stored
        EXPECT_EQ(x.DirArqRemessa, QStringLiteral("/remessa/"));
        const TFxCedente& ced = x.Cedente();
        EXPECT_EQ(ced.AgenciaDigito, QStringLiteral("5"));
        EXPECT_TRUE(ced.Conta().endsWith(QStringLiteral("98765")));
        EXPECT_FALSE(ced.Conta().contains(QChar(' ')));
        EXPECT_EQ(ced.ContaDigito, QStringLiteral("0"));
        EXPECT_EQ(ced.CodigoCedente, QStringLiteral("445566"));
        EXPECT_EQ(ced.Convenio, QStringLiteral("7788"));
        EXPECT_EQ(ced.Modalidade, QStringLiteral("01"));
        EXPECT_EQ(ced.Nome, QStringLiteral("Mercearia Sao Joao Ltda"));
        EXPECT_EQ(ced.CNPJCPF(), QStringLiteral("11.222.333/0001-81"));  // through the setter
        EXPECT_EQ(ced.Logradouro, QStringLiteral("Rua das Flores"));
        EXPECT_EQ(ced.TipoInscricao(), pJuridica);
        EXPECT_EQ(ced.Telefone, QStringLiteral("1133334444"));
        EXPECT_EQ(impressao.DirLogo(), QStringLiteral("/opt/bo/Recursos/Boleto/Logos"));
    }
}

TEST_F(ConfigurarBoletoTest, AMissingRowOrAnUnknownBankLeavesTheComponentAsItWas) {
    b.Banco().SetTipoCobranca(cobBancoInter);
    const auto desconhecido = Configuracao(QStringLiteral("cobNaoExiste"), 1);
    EXPECT_EQ(Falha([&] {
                  ConfigurarBoleto(b, fc, true, CamposDe(*desconhecido), QStringLiteral("/x"));
              }),
              QStringLiteral("Banco do boleto desconhecido: cobNaoExiste"));
    const auto config = Configuracao(QStringLiteral("cobBradesco"), 1);
    // The refusal names what is missing: the configuration not saved, its empty fields, the
    // company row.
    EXPECT_EQ(
        Falha([&] { ConfigurarBoleto(b, fc, false, CamposDe(*config), QStringLiteral("/x")); }),
        QStringLiteral("Confira o cadastro da empresa e a configuração de boleto. A configuração "
                       "de boleto ainda não foi salva em \"Configuração do Boleto\"."));
    const auto semConta = Registro({{"ID_BANCO", QStringLiteral("cobBradesco")},
                                    {"AGENCIA", QStringLiteral(" ")},
                                    {"CONTA", QVariant()}});
    EXPECT_EQ(
        Falha([&] { ConfigurarBoleto(b, fc, true, CamposDe(*semConta), QStringLiteral("/x")); }),
        QStringLiteral("Confira o cadastro da empresa e a configuração de boleto. Falta na "
                       "configuração de boleto: agência, conta."));
    Executar("delete from TBEMPRESA");
    try {
        ConfigurarBoleto(b, fc, true, CamposDe(*config), QStringLiteral("/x"));
        FAIL() << "configured without the company row";
    } catch (const framework::EInvalidOpException& e) {
        EXPECT_EQ(e.Mensagem(), kConfiraEmpresaBoleto + QStringLiteral(" Falta o cadastro da "
                                                                       "empresa (dados da "
                                                                       "empresa)."));
    }
    EXPECT_EQ(b.Banco().TipoCobranca(), cobBancoInter);
    EXPECT_EQ(b.FxBoletoFC(), nullptr);
    EXPECT_EQ(b.LayoutRemessa, c400);
    EXPECT_TRUE(b.DirArqRemessa.isEmpty());
    EXPECT_TRUE(fc.DirLogo().isEmpty());
}

std::unique_ptr<MemoryTable> Receber(const char* documento) {
    return Registro({{"REC_DTVENCIMENTO", QDate(2025, 4, 10)},
                     {"REC_IDRECEBER", "4711"},
                     {"REC_NUMDOCUMENTO", "NF-1001"},
                     {"REC_CLICNPJCPF", documento},
                     {"REC_CLIRAZAOSOCIAL", "José Ninguém"},
                     {"CLI_ENDERECO", "Rua A"},
                     {"CLI_ENDNUMERO", "10"},
                     {"CLI_ENDBAIRRO", "Centro"},
                     {"CLI_ENDCIDADE", "Osasco"},
                     {"CLI_ENDUF", "SP"},
                     {"CLI_ENDCEP", "06029-900"}});
}

std::unique_ptr<MemoryTable> ConfigTitulo(int juros, const char* mensagem, const char* local) {
    return Registro({{"CARTEIRA", "109"},
                     {"PERCENTUAL_JUROS", QVariant::fromValue(Currency::FromInt(juros))},
                     {"PERCENTUAL_MULTA", QVariant::fromValue(Currency::FromRaw(20000))},
                     {"MENSAGEM", mensagem},
                     {"INSTRUCAO1", ""},
                     {"INSTRUCAO2", ""},
                     {"LOCAL_DE_PAGAMENTO", local}});
}

TEST_F(ConfigurarBoletoTest, ReceivablesBecomeSlipTitles) {
    teste_fc::PrepararSlip(b);
    struct Caso {
        const char* caso;
        int juros;
        const char* mensagem;
        const char* local;
        const char* documento;
        bool emLote;
        std::function<void(const TFxTitulo&)> conferir;
    };
    const Caso casos[] = {
        {"no interest", 0, "", "Pagavel", "12345678909", true,
         [](const TFxTitulo& t) {
             EXPECT_EQ(t.ValorMoraJuros, 0);
             EXPECT_EQ(t.CodigoMoraJuros, cjIsento);
             EXPECT_EQ(t.DataMoraJuros, 0);
         }},
        {"2 % of 150.00 a month", 2, "", "Pagavel", "12345678909", true,
         [&](const TFxTitulo& t) {
             EXPECT_DOUBLE_EQ(t.ValorMoraJuros, 3.0);
             EXPECT_EQ(t.CodigoMoraJuros, cjValorMensal);
             EXPECT_EQ(t.DataMoraJuros, t.Vencimento());
             QStringList linhas;
             t.FxBoleto().AdicionarMensagensPadroes(t, linhas);
             EXPECT_TRUE(linhas.contains(QString::fromUtf8(
                 "Cobrar juros de R$ 3,00 por mês de atraso para pagamento após o vencimento.")))
                 << linhas.join(QChar('|')).toStdString();
         }},
        {"batch: the message's lines", 0, "Linha 1\r\nLinha 2", "Pagavel", "12345678909", true,
         [](const TFxTitulo& t) {
             EXPECT_EQ(t.Mensagem, (QStringList{"Linha 1", "Linha 2"}));
         }},
        {"batch: an empty message has no lines", 0, "", "Pagavel", "12345678909", true,
         [](const TFxTitulo& t) { EXPECT_TRUE(t.Mensagem.isEmpty()); }},
        {"single: three lines, empty ones too", 0, "", "Pagavel", "12345678909", false,
         [](const TFxTitulo& t) {
             EXPECT_EQ(t.Mensagem, (QStringList{"", "", ""}));
         }},
        {"batch: CPF mask", 0, "", "Pagavel", "12345678909", true,
         [](const TFxTitulo& t) { EXPECT_EQ(t.Sacado.CNPJCPF, QStringLiteral("123.456.789-09")); }},
        {"batch: CNPJ mask with letters", 0, "", "Pagavel", "12ABC34501DE35", true,
         [](const TFxTitulo& t) {
             EXPECT_EQ(t.Sacado.CNPJCPF, QStringLiteral("12.ABC.345/01DE-35"));
         }},
        {"single: the document as stored", 0, "", "Pagavel", "12345678909", false,
         [](const TFxTitulo& t) { EXPECT_EQ(t.Sacado.CNPJCPF, QStringLiteral("12345678909")); }},
        {"a payment place of blanks", 0, "", "   ", "12345678909", true,
         [](const TFxTitulo& t) {
             EXPECT_EQ(t.LocalPagamento, QStringLiteral("QUALQUER AGENCIA BANCARIA"));
         }},
        {"the receivable's data", 0, "", "Pagavel", "12345678909", true,
         [](const TFxTitulo& t) {
             EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRemessaBaixar);
             EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000004711"));
             EXPECT_EQ(t.NumeroDocumento, QStringLiteral("NF-1001"));
             EXPECT_EQ(t.ValorDocumento(), Currency::FromInt(150));
             EXPECT_EQ(t.PercentualMulta, 2.0);
             EXPECT_EQ(t.Aceite, atNao);
             EXPECT_TRUE(t.EspecieDoc.isEmpty());
             EXPECT_EQ(t.LocalPagamento, QStringLiteral("Pagavel"));
             EXPECT_EQ(t.Sacado.NomeSacado, QStringLiteral("José Ninguém"));
             EXPECT_EQ(t.Sacado.CEP, QStringLiteral("06029-900"));
             EXPECT_EQ(platform::base::TDateTimeToDate(t.DataDocumento), QDate(2025, 3, 10));
             EXPECT_EQ(platform::base::TDateTimeToDate(t.Vencimento()), QDate(2025, 4, 10));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto dados = Receber(c.documento);
        const auto config = ConfigTitulo(c.juros, c.mensagem, c.local);
        TFxTitulo& t = AdicionarTituloEmissao(b, CamposDe(*dados), CamposDe(*config),
                                              Currency::FromInt(150), c.emLote);
        c.conferir(t);
    }
    // A nosso número too long raises and leaves its title in the list.
    const int antes = b.ListadeBoletos.Count();
    const auto longo = Receber("12345678909");
    longo->SetValue(QStringLiteral("REC_IDRECEBER"), QStringLiteral("123456789012"));
    const auto config = ConfigTitulo(0, "", "");
    EXPECT_THROW(
        AdicionarTituloEmissao(b, CamposDe(*longo), CamposDe(*config), Currency::FromInt(1), true),
        EFxBoleto);
    EXPECT_EQ(b.ListadeBoletos.Count(), antes + 1);
}

}  // namespace
}  // namespace banking
