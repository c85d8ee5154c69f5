/*
 * Checks the services table that is embedded in the program as a resource, reading it through the
 * same INI class the web-service settings use. One test fixes the national section key by key and
 * then loads it through TConfigWebServices to see the fallback addresses. The other walks the
 * remaining sections and compares them with the IBGE municipality table. Both parse a fresh copy,
 * so they share no state and may run in either order.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <utility>
#include <vector>

#include "nfse/library/config/core/config_geral.h"
#include "nfse/library/config/core/config_webservices.h"
#include "platform/base/mem_ini_file.h"
#include "platform/fxutil/ibge_municipios.h"

// The services table shipped inside the program.

namespace nfse::library {
namespace {

using platform::base::TMemIniFile;

// Uses EXPECT, not ASSERT, because a function that returns a value cannot use the fatal form. When
// the resource does not open, readAll gives no bytes, the line-ending check fails too and the
// caller goes on with an empty table.
TMemIniFile TabelaEmbutida() {
    QFile f(QStringLiteral(":/FxNFSeXServicos"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("\r\n"));
    // The split needs CRLF endings: with bare LF the whole table would become one line and no
    // section would be found.
    return TMemIniFile(QString::fromUtf8(bytes).split(QStringLiteral("\r\n")));
}

const QString kSefin = "https://sefin.nfse.gov.br/sefinnacional";
const QString kAdn = "https://adn.nfse.gov.br";
const QString kSefinHom = "https://sefin.producaorestrita.nfse.gov.br/SefinNacional";
const QString kAdnHom = "https://adn.producaorestrita.nfse.gov.br";
const QString kLink = "https://www.nfse.gov.br/ConsultaPublica/?tpc=1&chave=%CodVerif%";

TEST(ServicosNFSe, NationalSectionHoldsExactlyItsKeys) {
    const TMemIniFile ini = TabelaEmbutida();
    // Listed in the order of the file, because the key names gathered from here are later compared
    // as an ordered list.
    const std::vector<std::pair<QString, QString>> esperado = {
        {"Versao", "1.01"},
        {"ProRecepcionar", kSefin},
        {"ProEnviarEvento", kSefin},
        {"ProConsultarNFSeRps", kSefin},
        {"ProConsultarNFSePorChave", kSefin},
        {"ProConsultarEvento", kSefin},
        {"ProConsultarDFe", kAdn + "/contribuintes"},
        {"ProConsultarParam", kAdn},
        {"ProObterDANFSE", kAdn},
        {"ProLinkURL", kLink},
        {"ProVersaoNT", "0"},
        {"HomRecepcionar", kSefinHom},
        {"HomEnviarEvento", kSefinHom},
        {"HomConsultarNFSeRps", kSefinHom},
        {"HomConsultarNFSePorChave", kSefinHom},
        {"HomConsultarEvento", kSefinHom},
        {"HomConsultarDFe", kAdnHom + "/contribuintes"},
        {"HomConsultarParam", kAdnHom},
        {"HomObterDANFSE", kAdnHom},
        {"HomLinkURL", kLink},
        {"HomVersaoNT", "009.1.02"},
    };
    QStringList chaves;
    for (const auto& [chave, valor] : esperado) {
        chaves << chave;
        // The default marks a missing key, so that it is reported differently from a key present
        // with an empty value.
        EXPECT_EQ(ini.ReadString("PadraoNacional", chave, "<ausente>"), valor)
            << chave.toStdString();
    }
    // Comparing whole lists also catches a key added to the section, which the loop above cannot
    // see, and a change of order.
    EXPECT_EQ(ini.ReadSection("PadraoNacional"), chaves);

    // Through the loaders: every other address takes the reception's.
    TConfigWebServices ws;
    ws.LoadUrlProducao(ini, "PadraoNacional");
    ws.LoadUrlHomologacao(ini, "PadraoNacional");
    ws.LoadVersaoNTHomologacao(ini, "PadraoNacional");
    EXPECT_EQ(ws.Producao().ConsultarDFe, kAdn + "/contribuintes");
    // The section has no cancellation key, so the expected address is the one of ProRecepcionar;
    // ObterDANFSE below has its own key and keeps it.
    EXPECT_EQ(ws.Producao().CancelarNFSe, kSefin);
    EXPECT_EQ(ws.Homologacao().ObterDANFSE, kAdnHom);
    EXPECT_EQ(ws.Homologacao().SubstituirNFSe, kSefinHom);
    EXPECT_EQ(ws.Homologacao().VersaoNT, "009.1.02");
    bool ok = false;
    EXPECT_EQ(StrToVersaoNTPadraoNacional(ok, ws.Homologacao().VersaoNT),
              TVersaoNTPadraoNacional::ntPN009v102);
    EXPECT_TRUE(ok);
}

// One section per IBGE municipality with its name and state only.
TEST(ServicosNFSe, EveryMunicipalityWithNameAndState) {
    const TMemIniFile ini = TabelaEmbutida();
    const auto ibge = platform::fxutil::TabelaMunicipios::Compartilhada();
    static const QRegularExpression codigo(QStringLiteral("^[0-9]{7}$"));
    int cidades = 0;
    for (const QString& secao : ini.ReadSections()) {
        if (secao == QLatin1String("PadraoNacional"))
            continue;
        SCOPED_TRACE(secao.toStdString());
        // Fatal on purpose: the section name is converted to a number below, and seven digits fit
        // an int.
        ASSERT_TRUE(codigo.match(secao).hasMatch());
        ++cidades;
        // Exact list, so a municipality section that gains a service address or any third key
        // fails here.
        EXPECT_EQ(ini.ReadSection(secao), (QStringList{"Nome", "UF"}));
        const auto m = ibge->PorCodigo(secao.toInt());
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(ini.ReadString(secao, "Nome", ""), m->nome);
        EXPECT_EQ(ini.ReadString(secao, "UF", ""), m->uf);
    }
    EXPECT_EQ(cidades, 5571);
    // The 5571 municipalities plus the national section.
    EXPECT_EQ(ini.ReadSections().size(), 5572);
    // Proves the UTF-8 decoding: read as Latin-1, the accented letter would come out as two
    // characters.
    EXPECT_EQ(ini.ReadString("3550308", "Nome", ""), QStringLiteral("São Paulo"));
}

}  // namespace
}  // namespace nfse::library
