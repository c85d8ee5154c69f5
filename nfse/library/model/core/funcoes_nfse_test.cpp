/*
 * Fixes the results of the library's text helpers, edge cases included. Tag extraction runs as a
 * table of parameters, one test per row, while the other tests call the functions directly. The
 * service description test writes a table beside the running program, where ObterDescricaoServico
 * looks for it, and removes it at the end. Its steps depend on their order: absent file, then
 * UTF-8, then Windows-1252.
 */
#include "nfse/library/model/core/funcoes_nfse.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QTime>

#include "platform/os/program_info.h"

namespace nfse::library {
namespace {

using platform::base::DateTimeToTDateTime;

TEST(FuncoesNfse, LongFileNameFillsAndCutsEachNumber) {
    const TDateTime marco = DateTimeToTDateTime(QDate(2025, 3, 14), QTime(10, 30));
    // A CNPJ with letters shows that it is passed through as text.
    const QString cnpj = QStringLiteral("12ABC34501DE35");
    EXPECT_EQ(GerarNomeNFSe(31, marco, cnpj, 56, 123),
              QStringLiteral("31") + "2503" + cnpj + "56" + "000000000000123");
    // A 16-digit number keeps its first 15 digits; a 3-digit state its first 2.
    EXPECT_EQ(GerarNomeNFSe(310, marco, cnpj, 5, 1234567890123456LL),
              QStringLiteral("31") + "2503" + cnpj + "05" + "123456789012345");
    // Year 2009 leaves 9, filled to "09", and state 5 becomes "05"; the empty CNPJ adds nothing
    // and number 0 gives fifteen zeros.
    EXPECT_EQ(GerarNomeNFSe(5, DateTimeToTDateTime(QDate(2009, 12, 1), QTime()), QString(), 1, 0),
              QStringLiteral("050912") + "01" + "000000000000000");
}

// nome becomes the end of the test's name, so it has to be unique and made of letters, digits or
// underscores, as GoogleTest demands.
struct CasoSeparar {
    const char* nome;
    const char* xml;
    const char* tag;
    bool manterTags;
    bool comPrefixo;
    const char* esperado;
};

class SepararDadosTabela : public ::testing::TestWithParam<CasoSeparar> {};

TEST_P(SepararDadosTabela, ContentOfTheFirstElement) {
    const CasoSeparar& c = GetParam();
    EXPECT_EQ(SepararDados(QString::fromUtf8(c.xml), QString::fromUtf8(c.tag), c.manterTags,
                           c.comPrefixo),
              QString::fromUtf8(c.esperado));
}

// In the row nomeMaisLongo, "<b" hits "<bc>" at 0, its ">" is at 3 and "/b>" first occurs at 15,
// so the content runs from 4 to 13 and takes in the second opening tag.
INSTANTIATE_TEST_SUITE_P(
    Nfse, SepararDadosTabela,
    ::testing::Values(
        CasoSeparar{"conteudo", "<a><b x=\"1\">texto</b></a>", "b", false, false, "texto"},
        CasoSeparar{"comTags", "<a><b x=\"1\">texto</b></a>", "b", true, false,
                    "<b x=\"1\">texto</b>"},
        CasoSeparar{"primeiro", "<b>1</b><b>2</b>", "b", false, false, "1"},
        CasoSeparar{"ausente", "<a>1</a>", "b", false, true, ""},
        CasoSeparar{"semFechamento", "<b>1", "b", false, false, ""},
        CasoSeparar{"maiusculasContam", "<B>1</B>", "b", false, false, ""},
        // The plain search also takes a longer name that starts with the tag.
        CasoSeparar{"nomeMaisLongo", "<bc>1</bc><b>2</b>", "b", false, false, "1</bc><b>2"},
        CasoSeparar{"prefixo", "<ns2:Nfse Id=\"x\"><ns2:Numero>7</ns2:Numero></ns2:Nfse>", "Numero",
                    false, true, "7"},
        CasoSeparar{"prefixoComTags", "<ns2:Nfse><ns2:Numero>7</ns2:Numero></ns2:Nfse>", "Numero",
                    true, true, "<ns2:Numero>7</ns2:Numero>"},
        CasoSeparar{"prefixoSemRepeticao", "<ns2:Numero>7</ns2:Numero>", "Numero", false, false,
                    ""},
        CasoSeparar{"prefixoIgnoraMaiusculas", "<NS2:Numero>7</ns2:NUMERO>", "Numero", false, true,
                    "7"},
        // With a prefix the name must end at a blank or ">".
        CasoSeparar{"prefixoNomeInteiro",
                    "<p:NumeroLote>1</p:NumeroLote><p:Numero a=\"1\">8</p:Numero>", "Numero", false,
                    true, "8"},
        CasoSeparar{"doisPontosNoInicio", ":Numero>7</x:Numero>", "Numero", false, true, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(FuncoesNfse, ProviderByNameIgnoresCaseAndUnknownOrTooLongGiveNone) {
    // Fixes the length of the provider list; a new provider needs this number raised.
    EXPECT_EQ(MemberCount<TnfseProvedor>(), 149);
    EXPECT_EQ(StrToProvedor(QStringLiteral("padraonacional")), TnfseProvedor::proPadraoNacional);
    EXPECT_EQ(StrToProvedor(QStringLiteral("PadraoNacional")), TnfseProvedor::proPadraoNacional);
    EXPECT_EQ(StrToProvedor(QStringLiteral("WebISS")), TnfseProvedor::proWebISS);
    EXPECT_EQ(StrToProvedor(QStringLiteral("XTRTecnologia")), TnfseProvedor::proXTRTecnologia);
    EXPECT_EQ(StrToProvedor(QStringLiteral("geNFe")), TnfseProvedor::progeNFe);
    EXPECT_EQ(StrToProvedor(QStringLiteral("Desconhecido")), TnfseProvedor::proNenhum);
    // An empty name searches for "pro" alone, which is no whole value name.
    EXPECT_EQ(StrToProvedor(QString()), TnfseProvedor::proNenhum);
    // The prefix is added again here, giving "proproWebISS".
    EXPECT_EQ(StrToProvedor(QStringLiteral("proWebISS")), TnfseProvedor::proNenhum);
    // 3 + 256 = 259 characters is over the limit of 255.
    EXPECT_EQ(StrToProvedor(QString(256, QLatin1Char('a'))), TnfseProvedor::proNenhum);
    // A known name followed by blanks, 3 + 6 + 250 = 259 characters; nothing is trimmed to make it
    // fit.
    EXPECT_EQ(StrToProvedor(QStringLiteral("WebISS") + QString(250, QLatin1Char(' '))),
              TnfseProvedor::proNenhum);
    // Every value name reads back as its own value.
    for (int i = 0; i < MemberCount<TnfseProvedor>(); ++i) {
        const auto p = static_cast<TnfseProvedor>(i);
        // mid(3) takes off "pro", which StrToProvedor puts back. Two names that differed only in
        // case would fail here, since the first would win.
        EXPECT_EQ(StrToProvedor(ProvedorToStr(p).mid(3)), p) << ProvedorToStr(p).toStdString();
    }
    EXPECT_EQ(ProvedorToStr(TnfseProvedor::proNenhum), "proNenhum");
    // Notices an entry inserted or removed ahead of proABase.
    EXPECT_EQ(static_cast<int>(TnfseProvedor::proABase), 3);
}

TEST(FuncoesNfse, NationalLayoutVersionAndStatusTexts) {
    EXPECT_EQ(VersaoPorNTPadraoNacional(TVersaoNTPadraoNacional::ntPNNenhuma, "1.01"), "1.01");
    // Just below the threshold the given version is kept; ntPN009v102 itself, one line down,
    // replaces it.
    EXPECT_EQ(VersaoPorNTPadraoNacional(TVersaoNTPadraoNacional::ntPN009v101, "1.01"), "1.01");
    EXPECT_EQ(VersaoPorNTPadraoNacional(TVersaoNTPadraoNacional::ntPN009v102, "1.01"), "1.02");
    EXPECT_EQ(cStatDescricao(100), "NFS-e Gerada");
    EXPECT_EQ(cStatDescricao(101), "NFS-e de Substituição Gerada");
    EXPECT_EQ(cStatDescricao(102), "NFS-e de Decisão Judicial");
    EXPECT_EQ(cStatDescricao(103), "NFS-e Avulsa");
    EXPECT_EQ(cStatDescricao(104), "104");
    EXPECT_EQ(cStatDescricao(-1), "-1");
}

// The one test that writes TabServicos.txt beside the test program (and removes it).
TEST(FuncoesNfse, ServiceDescriptionFromTheTextTableBesideTheProgram) {
    const QString caminho = platform::os::ProgramFolder() + QStringLiteral("TabServicos.txt");
    // A table left by an earlier run would spoil the check for an absent file.
    QFile::remove(caminho);
    EXPECT_EQ(ObterDescricaoServico(QStringLiteral("01.01")), QString());

    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // Mixes the three kinds of line end and has tabs among the blanks, so splitting and trimming
    // are both tested.
    arquivo.write(QStringLiteral("0101\r\n"
                                 "01.01\t\r\n"
                                 "01.01 - Análise e desenvolvimento de sistemas.  \r\n"
                                 "01.02 Programação\n"
                                 "\t07.02\tExecução de obras 07.02\r"
                                 "Texto 14.01\n")
                      .toUtf8());
    // Closing writes out the buffer before ObterDescricaoServico opens the file by itself.
    arquivo.close();
    struct Caso {
        const char* codigo;
        const char* descricao;
    };
    const Caso casos[] = {
        // The line holding only the code is passed over.
        {"01.01", "- Análise e desenvolvimento de sistemas."},
        {"01.02", "Programação"},
        // Only the first occurrence is removed.
        {"07.02", "Execução de obras 07.02"},
        // The code may stand anywhere in the line.
        {"14.01", "Texto"},
        {"0101", ""},
        {"01.0", "1"},  // "0101" holds no "01.0"; the next line's rest is "1"
        {"99.99", ""},
        {"", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ObterDescricaoServico(QString::fromUtf8(c.codigo)),
                  QString::fromUtf8(c.descricao))
            << c.codigo;

    // A file that is not valid UTF-8 is read as Windows-1252.
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The literal is split because "\xe9c" would take the c as a further hex digit. The byte E9
    // followed by c is not valid UTF-8, which leads to the Windows-1252 decoding.
    arquivo.write(
        QByteArray("17.01 Assessoria ou consultoria t\xe9"
                   "cnica\r\n"));
    arquivo.close();
    EXPECT_EQ(ObterDescricaoServico(QStringLiteral("17.01")),
              QStringLiteral("Assessoria ou consultoria técnica"));
    QFile::remove(caminho);
}

}  // namespace
}  // namespace nfse::library
