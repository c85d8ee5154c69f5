/*
 * Tests the weapons card from database rows to printed text, and the right needed to open it. The
 * fixture inserts a company and customers, opens the tab with Gerar and reads the prepared pages
 * back as strings. Data must be in the database before Gerar runs, because the report is prepared
 * during that call. The last test leaves Gerar aside and goes through Exibir with a real user
 * session.
 */
#include "registrations/customers/ui/frm_previa_relatorio_armas_cliente.h"

#include "framework/shell/ui/frm_principal_abas.h"
#include "platform/report/testing/test_app.h"
#include "registrations/customers/testing/janelas_clientes_teste.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

namespace registrations {
namespace {

using platform::report::ElementKind;

class RelatorioArmasTest : public teste::JanelasClientesTest {
protected:
    // Inserts the company with bare digits in the CNPJ, CEP and phone columns, so any punctuation
    // found on the card comes from the masks. The logo is drawn and encoded in memory, which
    // spares the test an image file.
    static void Empresa(bool logo) {
        QByteArray bytes;
        if (logo) {
            QImage imagem(30, 20, QImage::Format_RGB32);
            imagem.fill(Qt::red);
            // The buffer writes into bytes, which holds the encoded PNG once save returns.
            QBuffer b(&bytes);
            b.open(QIODevice::WriteOnly);
            imagem.save(&b, "PNG");
        }
        banco->Exec(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_ENDERECO, "
            "EMP_NUMERO, EMP_BAIRRO, EMP_CEP, EMP_CIDADE, EMP_UF, EMP_FONE, EMP_CELULAR, "
            "EMP_EMAIL, EMP_LOGOMARCA, EMP_COMERCIALIZA_ARMAS_FOGO) values (1, 'ARMARIA LTDA', "
            "'11222333000181', 'RUA DAS ARMAS', '10', 'CENTRO', '30110000', 'BELO HORIZONTE', "
            "'MG', '3132221100', '31999990000', 'loja@armaria.com.br', :L, 'S')",
            {logo ? QVariant(bytes) : QVariant()});
    }
    // Creates a customer through the base helper, then fills in the columns the card needs. The
    // club answer is a QVariant so that a test can also store null.
    static int Atirador(const QString& nome, const QVariant& clube) {
        const int c = Cliente(nome, "52998224725");
        banco->Exec(
            "update TBCLIENTE set CLI_FILIAR_CLUBE_TIRO = :F, CLI_DTNASCIMENTO = '1980-05-17', "
            "CLI_ENDCEP = '30110012', CLI_NATURALIDADE = 'CONTAGEM', CLI_ESTCIVIL = 'C' where "
            "CLI_IDCLIENTE = :C",
            {clube, c});
        return c;
    }
    // Returns one string per printed item, page by page. QStringList::contains therefore compares
    // whole items, not parts of them.
    static QStringList Textos(const platform::report::PreparedReport& r) {
        QStringList t;
        for (int p = 0; p < r.PageCount(); ++p)
            for (const auto& item : r.Page(p).items)
                t << item.text.With(r.PageCount());
        return t;
    }
    static bool TemFigura(const platform::report::PreparedReport& r) {
        // An item may have no element behind it, so the pointer is tested before its kind.
        for (int p = 0; p < r.PageCount(); ++p)
            for (const auto& item : r.Page(p).items)
                if (item.element && item.element->kind == ElementKind::Picture)
                    return true;
        return false;
    }
    void Gerar(int codigo) {
        aba = std::make_unique<TfrmPreviaRelatorioArmasCliente>();
        // The unique_ptr owns the tab. If closing also deleted it, the pointer would be left
        // dangling and the tab deleted twice.
        aba->setAttribute(Qt::WA_DeleteOnClose, false);
        // Must come before show, or the report would be asked for with customer code 0.
        aba->DefinirCodigoCliente(codigo);
        aba->SetPodeExportar(true);
        aba->resize(1366, 768);
        aba->show();
        // Lets pending events run, so that the prepared report is there when the test looks at it.
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        // Destroys the tab while what the base fixture set up still exists.
        aba.reset();
        teste::JanelasClientesTest::TearDown();
    }
    std::unique_ptr<TfrmPreviaRelatorioArmasCliente> aba;
};

TEST_F(RelatorioArmasTest, TheCardPrintsTheCompanyTheCustomerAndTheWeaponsWithTheirMasks) {
    Empresa(true);
    const int c = Atirador("JOAO ATIRADOR", "S");
    // Type 'L' must end up under TEL. FIXO and type 'C' under CELULAR.
    banco->Exec(
        "insert into TBCLIFONE (CLIF_IDCLIENTE, CLIF_FONE, CLIF_TIPO) values (:C, '3133334444', "
        "'L')",
        {c});
    banco->Exec(
        "insert into TBCLIFONE (CLIF_IDCLIENTE, CLIF_FONE, CLIF_TIPO) values (:C, '3198887766', "
        "'C')",
        {c});
    for (const char* arma : {"PISTOLA TAURUS", "REVOLVER ROSSI"})
        banco->Exec(
            "insert into TBCLIARMA (ID_TBCLIARMA, ID_CLIENTE, ARMA, CALIBRE) values (gen_id("
            "GEN_TBCLIARMA_ID, 1), :C, :A, '.38')",
            {c, QString::fromLatin1(arma)});
    Gerar(c);
    // Errors surface as dialogs, so an empty list means the report was made; otherwise their
    // messages are printed.
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << Mensagens().join(" | ").toStdString();
    EXPECT_TRUE(aba->windowTitle().startsWith("Ficha de armas do cliente"));
    ASSERT_TRUE(aba->Modelo() && aba->Modelo()->Preparado);
    const auto& r = *aba->Modelo()->Preparado;
    EXPECT_TRUE(TemFigura(r)) << "the logo";
    const QStringList t = Textos(r);
    // Each string must equal a whole item, hence the leading blanks before CNPJ. The phone mask is
    // checked with both lengths: 3132221100 gives (0xx31) 3222.1100 and 31999990000 gives (0xx31)
    // 99999.0000. The stored codes 'C' and 'S' come out as Casado and SIM.
    for (const char* esperado : {"ARMARIA LTDA",
                                 "   -   CNPJ: 11.222.333/0001-81",
                                 "Telefone: (0xx31) 3222.1100",
                                 "DADOS CADASTRAIS:",
                                 "NOME COMPLETO:",
                                 "JOAO ATIRADOR",
                                 "NASCIMENTO:",
                                 "17/05/1980",
                                 "CPF:",
                                 "529.982.247-25",
                                 "CEP:",
                                 "30110-012",
                                 "NATURALIDADE:",
                                 "CONTAGEM",
                                 "TEL. FIXO:",
                                 "(0xx31) 3333.4444",
                                 "CELULAR:",
                                 "(0xx31) 9888.7766",
                                 "ESTADO CIVIL:",
                                 "Casado",
                                 "FILIADO AO CLUBE DE TIRO:",
                                 "SIM",
                                 "ARMAS",
                                 "DESCRIÇÃO:",
                                 "CALIBRE:",
                                 "PISTOLA TAURUS",
                                 "REVOLVER ROSSI",
                                 "E-Mail: loja@armaria.com.br",
                                 "WhatsApp: (0xx31) 99999.0000"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado;

    // The folder and the PDF in it are removed when the test ends.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("ficha.pdf");
    ASSERT_TRUE(aba->ExportarPDF(pdf));
    const QString texto = platform::report::testing::PdfText(pdf);
    EXPECT_TRUE(texto.contains("REVOLVER ROSSI"));
    EXPECT_TRUE(texto.contains("529.982.247-25"));
}

TEST_F(RelatorioArmasTest, WithoutWeaponsOrLogoAndTheThreeClubAnswers) {
    Empresa(false);
    struct Caso {
        QVariant clube;
        QString resposta;
    };
    // A null and an unknown letter both give an empty answer. This loop checks the query alone;
    // the layout is checked once, after it.
    for (const Caso& k : {Caso{"S", "SIM"}, Caso{"N", QString::fromUtf8("NÃO")},
                          Caso{QVariant(), QString()}, Caso{"X", QString()}}) {
        SCOPED_TRACE(k.clube.toString().toStdString());
        const int c = Atirador("SEM ARMAS", k.clube);
        TConsultaRelatorioArmasFireDAC consulta(framework::kDefinicaoConexao);
        const TDadosRelatorioArmas d = ConsultarRelatorioArmas(consulta, c);
        EXPECT_EQ(d.Cliente.FiliadoClube, k.resposta);
        EXPECT_TRUE(d.Armas.isEmpty());
        EXPECT_TRUE(d.Empresa.Logomarca.isEmpty());
    }
    const int c = Atirador("SEM ARMAS", "N");
    Gerar(c);
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << Mensagens().join(" | ").toStdString();
    ASSERT_TRUE(aba->Modelo() && aba->Modelo()->Preparado);
    const auto& r = *aba->Modelo()->Preparado;
    EXPECT_FALSE(TemFigura(r)) << "no logo, no picture";
    const QStringList t = Textos(r);
    // This heading belongs to the weapons band, so it shows that the band prints without rows.
    EXPECT_TRUE(t.contains("ARMAS")) << "the empty list still prints";
    EXPECT_TRUE(t.contains(QString::fromUtf8("NÃO")));
}

TEST_F(RelatorioArmasTest, NoCustomerUnknownCustomerAndTheRightOfTheCustomerRegistration) {
    TConsultaRelatorioArmasFireDAC consulta(framework::kDefinicaoConexao);
    // Code 0 means no customer was chosen, while 999999 is a code that isn't in the table; each
    // has its own message.
    for (const auto& [codigo, mensagem] :
         {std::pair{0, kSelecioneClienteFicha}, std::pair{999999, kClienteNaoEncontradoFicha}}) {
        try {
            ConsultarRelatorioArmas(consulta, codigo);
            // Reached only when the query didn't throw.
            ADD_FAILURE() << codigo;
        } catch (const ERelatorioCliente& e) {
            EXPECT_EQ(e.Mensagem(), mensagem);
        }
    }

    const int c = Atirador("COM DIREITO", "S");
    const int usuario = banco->InserirUsuario("ARMAS", "x", "U");
    QTemporaryDir pasta;
    // Ends the session and starts a new one, so that each attempt runs under rights written just
    // before. The layout file is pointed at the temporary folder before the session starts.
    const auto iniciar = [&] {
        framework::EncerrarUsuarioSessao();
        framework::CriarUsuarioSessao();
        framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
        framework::IniciarUsuarioSessao(usuario);
    };
    // Exibir takes the main window as the owner of its tab, so one is created here.
    framework::TfrmPrincipalAbas principal;
    banco->Direito(usuario, kMenuClientes, "N", "N", "N", "N", "N");
    iniciar();
    EXPECT_EQ(TfrmPreviaRelatorioArmasCliente::Exibir(c), nullptr) << "no right, no card";
    // Only the first flag differs from the refused attempt, so that flag alone makes the card
    // open.
    banco->Direito(usuario, kMenuClientes, "S", "N", "N", "N", "N");
    iniciar();
    auto* aberta = TfrmPreviaRelatorioArmasCliente::Exibir(c);
    ASSERT_NE(aberta, nullptr);
    // Shows that the callback given by Exibir reached the tab.
    EXPECT_EQ(aberta->CodigoCliente(), c);
}

}  // namespace
}  // namespace registrations
