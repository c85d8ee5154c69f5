/*
 * Exercises the printer through the fixture's component c, its linked printer danfse, a temporary
 * folder dir and the recorded print jobs in saida. Carregar adds a document to the component's
 * list, then a print call runs, and the tests look at the files, the stream bytes, the recorded
 * jobs or the message of the failure. Covered are linking, the provider and taker blocks, file
 * names and folders, page numbering, the layout choice, the PDF information and the refusals. The
 * order of Carregar calls matters where a test indexes the list or depends on the first document.
 */
#include "nfse/library/danfse/core/danfse_rl.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "nfse/library/danfse/core/testing/danfse_teste.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "nfse/library/model/core/testing/falha_teste.h"

namespace nfse::library::teste {
namespace {

// The fiscal core's refusals and the system's own alike.
QString Mensagem(const std::function<void()>& f) {
    // Gives the tests the failure text as a string, so that a refusal can be compared in one line.
    return MensagemDaFalha(f);
}

using Impressora = DANFSeTeste;

// The link is held on both sides, so each change is checked from both: moving it to another
// partner must clear the old one, and destroying either object must leave no pointer to it in the
// other.
TEST_F(Impressora, LinkingAndFreeingEitherSide) {
    EXPECT_EQ(c.DANFSE(), &danfse);
    {
        TFxNFSeX outro;
        danfse.SetFxNFSe(&outro);
        EXPECT_EQ(c.DANFSE(), nullptr);  // the first component lost its printer
        EXPECT_EQ(outro.DANFSE(), &danfse);
    }
    EXPECT_EQ(danfse.FxNFSe(), nullptr);  // the freed component left no link behind
    danfse.SetFxNFSe(&c);
    {
        TFxNFSeXDANFSeRL segunda;
        c.SetDANFSE(&segunda);
        EXPECT_EQ(danfse.FxNFSe(), nullptr);
        EXPECT_EQ(segunda.FxNFSe(), &c);
    }
    EXPECT_EQ(c.DANFSE(), nullptr);
}

// The document fills only the name and the district, so those two must come from it and the other
// provider fields from the configured issuer. The taker block has no such fallback: a value the
// document lacks leaves what was there.
TEST_F(Impressora, ProviderBlockFallsBackToTheConfiguredIssuerAndTakerBlockKeepsItsValues) {
    TEmitenteConfNFSe& e = c.Configuracoes().Geral().Emitente;
    e.RazSocial = "Emitente Configurado";
    e.CNPJ = "00000000000191";
    e.InscMun = "IM CONF";
    e.DadosEmitente.InscricaoEstadual = "IE CONF";
    e.DadosEmitente.NomeFantasia = "Fantasia Conf";
    e.DadosEmitente.Endereco = "Rua Conf";
    e.DadosEmitente.Numero = "9";
    e.DadosEmitente.Complemento = "Fundos";
    e.DadosEmitente.Bairro = "Bairro Conf";
    e.DadosEmitente.CEP = "99999999";
    e.DadosEmitente.UF = "PR";
    e.DadosEmitente.Municipio = "Curitiba";
    e.DadosEmitente.CodigoMunicipio = "4106902";
    e.DadosEmitente.Telefone = "4133330000";
    e.DadosEmitente.Email = "conf@conf.com";
    TNFSe& n = c.NotasFiscais().New().NFSe();
    n.Prestador.RazaoSocial = "Do Documento";
    n.Prestador.Endereco.Bairro = "Bairro Doc";
    danfse.SetDadosPrestador();
    const TPrestadorConfig& p = danfse.Prestador;
    EXPECT_EQ(p.RazaoSocial, "Do Documento");
    EXPECT_EQ(p.Bairro, "Bairro Doc");
    // The fields left empty in the document, each paired with the configured value it must take.
    const std::pair<QString, const char*> conf[] = {{p.CNPJ, "00000000000191"},
                                                    {p.InscricaoMunicipal, "IM CONF"},
                                                    {p.InscricaoEstadual, "IE CONF"},
                                                    {p.NomeFantasia, "Fantasia Conf"},
                                                    {p.Endereco, "Rua Conf"},
                                                    {p.Numero, "9"},
                                                    {p.Complemento, "Fundos"},
                                                    {p.CEP, "99999999"},
                                                    {p.UF, "PR"},
                                                    {p.Municipio, "Curitiba"},
                                                    {p.CodigoMunicipio, "4106902"},
                                                    {p.Fone, "4133330000"},
                                                    {p.EMail, "conf@conf.com"}};
    for (const auto& [valor, esperado] : conf)
        EXPECT_EQ(valor, QString::fromUtf8(esperado));

    // Put in beforehand to tell a kept value from an overwritten one: the document has an e-mail
    // but no phone.
    danfse.Tomador.Fone = "antes";
    danfse.Tomador.Email = "antes@x";
    n.Tomador.Contato.Email = "novo@x";
    n.Tomador.IdentificacaoTomador.InscricaoMunicipal = "IM T";
    n.Tomador.Endereco.Endereco = "Rua T";
    danfse.SetDadosTomador(0);
    EXPECT_EQ(danfse.Tomador.Fone, "antes");  // empty in the document: kept
    EXPECT_EQ(danfse.Tomador.Email, "novo@x");
    EXPECT_EQ(danfse.Tomador.InscricaoMunicipal, "IM T");
    EXPECT_EQ(danfse.Tomador.Endereco, "Rua T");
}

// Without a document name each file is called after its own GetNumID; a name set on the printer
// replaces that, either inside PathPDF or, with a folder of its own, wherever it points.
TEST_F(Impressora, PdfsOfTheListAreNamedFromEachDocument) {
    Carregar("1");
    Carregar("2");
    Carregar("3");
    danfse.ImprimirDANFSePDF();
    QStringList esperados;
    // Names are rebuilt from the same GetNumID the printer uses, and each file must have exactly
    // one page.
    for (int i = 0; i < 3; ++i) {
        const QString nome =
            dir.path() + "/pdf/" + c.GetNumID(&c.NotasFiscais().Items(i).NFSe()) + "-nfse.pdf";
        EXPECT_TRUE(QFileInfo::exists(nome)) << nome.toStdString();
        EXPECT_EQ(PaginasPdf(nome), 1);
        esperados << nome;
    }
    // The list run leaves the name of its last document in ArquivoPDF.
    EXPECT_EQ(danfse.ArquivoPDF, esperados.back());

    // A document name without folder and extension: that name with .pdf in PathPDF.
    danfse.SetNomeDocumento("meu_danfse");
    danfse.ImprimirDANFSePDF(&c.NotasFiscais().Items(1).NFSe());
    EXPECT_EQ(danfse.ArquivoPDF, dir.path() + "/pdf/meu_danfse.pdf");
    EXPECT_TRUE(QFileInfo::exists(danfse.ArquivoPDF));
    danfse.SetNomeDocumento(dir.path() + "/outra/nota.pdf");
    danfse.ImprimirDANFSePDF(&c.NotasFiscais().Items(1).NFSe());
    EXPECT_EQ(danfse.ArquivoPDF, dir.path() + "/outra/nota.pdf");
    EXPECT_TRUE(QFileInfo::exists(danfse.ArquivoPDF));
}

// Two documents with different issuers go through one list run, to show that the folder is taken
// from the first and not from the one being written.
TEST_F(Impressora, SeparatedFolderFollowsTheFirstDocument) {
    Carregar().Prestador.IdentificacaoPrestador.InscricaoEstadual = "123.456-7";
    Carregar("5").Prestador.IdentificacaoPrestador.CpfCnpj = "99888777000166";
    danfse.UsaSeparadorPathPDF = true;
    auto& arquivos = c.Configuracoes().Arquivos();
    arquivos.AdicionarLiteral = true;
    arquivos.SepararPorCNPJ = true;
    arquivos.SepararPorIE = true;
    arquivos.SetSepararPorMes(true);
    arquivos.EmissaoPathNFSe = true;  // the month of the first document's issue
    danfse.ImprimirDANFSePDF();
    // ArquivoPDF belongs to the second document here, yet its folder has the first one's CNPJ, its
    // state registration 123.456-7 reduced to digits, then 202603 and NFSe.
    EXPECT_TRUE(
        danfse.ArquivoPDF.startsWith(dir.path() + "/pdf/11222333000181/1234567/202603/NFSe/"))
        << danfse.ArquivoPDF.toStdString();
    EXPECT_TRUE(QFileInfo::exists(danfse.ArquivoPDF));
    // Without a component or documents the folder stays.
    TFxNFSeXDANFSeRL solta;
    EXPECT_EQ(solta.GetSeparadorPathPDF("/tmp/x/"), "/tmp/x/");
}

// Counting the "%PDF-" headers counts the documents: one for a single note, three for the list.
TEST_F(Impressora, PdfToAStreamAppendsEachDocument) {
    Carregar("1");
    Carregar("2");
    Carregar("3");
    QByteArray um;
    danfse.ImprimirDANFSePDF(um, &c.NotasFiscais().Items(0).NFSe());
    EXPECT_TRUE(um.startsWith("%PDF-"));
    EXPECT_EQ(um.count("%PDF-"), 1);
    QByteArray todos;
    danfse.ImprimirDANFSePDF(todos);
    EXPECT_EQ(todos.count("%PDF-"), 3);
}

// The middle document is made long enough to break over pages, so numbering that ran on through
// the job would show in it and in the third document.
TEST_F(Impressora, OnePrintJobNumbersThePagesOfEachDocumentFrom1) {
    Carregar("1");
    TNFSe& longa = Carregar("2");
    QString itens = "[";
    // Builds a JSON array of sixty items, with a comma after each except the last, and adds the
    // same descriptions to the item list.
    for (int i = 0; i < 60; ++i) {
        itens += QString("{\"Descricao\":\"Item %1\",\"Quantidade\":1,\"ValorUnitario\":10}%2")
                     .arg(i)
                     .arg(i < 59 ? "," : "");
        longa.Servico.ItemServico.New().Descricao = QString("Item %1").arg(i);
    }
    longa.Servico.Discriminacao = itens + "]";
    Carregar("3");
    danfse.ImprimirDANFSe();
    ASSERT_EQ(saida.trabalhos.size(), 1u);
    const auto& job = saida.trabalhos[0];
    EXPECT_FALSE(job.previa);
    ASSERT_EQ(job.relatorios.size(), 3u);
    EXPECT_EQ(job.relatorios[0].PageCount(), 1);
    // An ASSERT, because the page loop below would prove little if the long document fitted on one
    // page.
    ASSERT_GE(job.relatorios[1].PageCount(), 2);
    EXPECT_EQ(job.relatorios[2].PageCount(), 1);
    const int paginas = job.relatorios[1].PageCount();
    // With two pages the texts would be "Página: 1/2" and "Página: 2/2"; the total is the
    // document's own, not the job's.
    for (int p = 0; p < paginas; ++p)
        EXPECT_TRUE(job.relatorios[1].PageText(p).contains(
            QString("Página: %1/%2").arg(p + 1).arg(paginas)));
    EXPECT_TRUE(job.relatorios[2].PageText(0).contains("Página: 1/1"));

    // The preview: one modal job titled "DANFSe" that can save PDFs.
    danfse.MostraPreview = true;
    danfse.ImprimirDANFSe(&c.NotasFiscais().Items(0).NFSe());
    ASSERT_EQ(saida.trabalhos.size(), 2u);
    EXPECT_TRUE(saida.trabalhos[1].previa);
    EXPECT_EQ(saida.trabalhos[1].titulo, "DANFSe");
    EXPECT_TRUE(saida.trabalhos[1].comFiltro);
    EXPECT_EQ(saida.trabalhos[1].relatorios.size(), 1u);
}

// Sets both the provider and the configured layout to something other than national, so only
// TipoDANFSE can allow printing.
TEST_F(Impressora, TipoDANFSESelectsTheNationalLayoutWhateverTheProvider) {
    // Installed before SetProvider, so that the provider it creates has the loProprio layout.
    registro.AoCriar = [](ProvedorGravador& p) { p.ConfigGeral().Layout = TLayout::loProprio; };
    c.SetProvider();
    c.Configuracoes().Geral().Provedor = TnfseProvedor::proBetha;
    Carregar();
    EXPECT_EQ(Mensagem([&] { danfse.ImprimirDANFSePDF(); }),
              "Leiaute de DANFSe disponível somente para o Padrão Nacional.");
    danfse.TipoDANFSE = TTipoDANFSE::tpPadraoNacional;
    danfse.ImprimirDANFSePDF();
    // The provider is still copied from the component; TipoDANFSE affects the layout choice
    // without changing it.
    EXPECT_EQ(danfse.Provedor, TnfseProvedor::proBetha);
    EXPECT_TRUE(QFileInfo::exists(danfse.ArquivoPDF));
}

// The default locale is switched to US English, where the amount would read 1,234.56, and the PDF
// must still say 1.234,56.
TEST_F(Impressora, TitleAndKeywordsOfThePdfInTheBrazilianNumberFormWhateverTheLocale) {
    TNFSe& n = Carregar();
    // A default-constructed QLocale copies the current default, which is put back right after the
    // PDF is written.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    danfse.ImprimirDANFSePDF(&n);
    QLocale::setDefault(antes);
    const QString info = Rodar("pdfinfo", {danfse.ArquivoPDF});
    EXPECT_TRUE(info.contains("Title:           NFSe - 1234")) << info.toStdString();
    EXPECT_TRUE(
        info.contains("Keywords:        Número:1234; Data de emissão: 10/03/2026; "
                      "Tomador: Tomador Comercio de Pecas SA; CNPJ: 98765432000198; "
                      "Valor total: 1.234,56"))
        << info.toStdString();
}

// SalvarPDF is called directly with a blank name, since the printer would always build a name of
// its own.
TEST_F(Impressora, PdfFileErrorsOfTheFrame) {
    TNFSe& n = Carregar();
    auto fabrica = danfse.FabricaLeiautePadraoNacional;
    EXPECT_EQ(Mensagem([&] { TfrlXDANFSeRL::SalvarPDF(fabrica, danfse, n, "  "); }),
              "Erro ao gerar PDF. Arquivo não informado");
    // An ordinary file takes the place of the parent folder, so creating "sub" below it must fail.
    QFile arquivo(dir.path() + "/ocupado");
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    danfse.SetPathPDF(dir.path() + "/ocupado/sub");
    EXPECT_EQ(Mensagem([&] { danfse.ImprimirDANFSePDF(&n); }),
              "Erro ao gerar PDF. Diretório: " + dir.path() + "/ocupado/sub/ não pode ser criado");
}

// The factory counts its calls; zero at the end shows that Preparar refused before creating a
// form.
TEST_F(Impressora, AnEmptyListIsRefusedBeforeAnyForm) {
    int formas = 0;
    danfse.FabricaLeiautePadraoNacional = [&formas] {
        ++formas;
        return std::make_unique<TfrlXDANFSeRLPadraoNacional>();
    };
    // Passing a loose document makes no difference, because the check is on the component's list,
    // which is empty throughout.
    TNFSe solta;
    QByteArray bytes;
    const std::function<void()> operacoes[] = {
        [&] { danfse.ImprimirDANFSe(); },         [&] { danfse.ImprimirDANFSe(&solta); },
        [&] { danfse.ImprimirDANFSePDF(); },      [&] { danfse.ImprimirDANFSePDF(&solta); },
        [&] { danfse.ImprimirDANFSePDF(bytes); }, [&] { c.NotasFiscais().Imprimir(); },
    };
    for (const auto& op : operacoes)
        EXPECT_EQ(Mensagem(op), "Nenhuma NFS-e carregada para imprimir.");
    EXPECT_EQ(formas, 0);
    EXPECT_TRUE(saida.trabalhos.empty());
    // The printer does not override VisualizarDANFSe, and the base class refuses an operation with
    // the method's name as the message, as the two base calls below also show.
    EXPECT_EQ(Mensagem([&] { danfse.VisualizarDANFSe(); }), "VisualizarDANFSe");
    TFxNFSeXDANFSeClass base;
    EXPECT_EQ(Mensagem([&] { base.ImprimirDANFSe(); }), "ImprimirDANFSe");
    EXPECT_EQ(Mensagem([&] { base.ImprimirDANFSePDF(); }), "ImprimirDANFSePDF");
}

}  // namespace
}  // namespace nfse::library::teste
