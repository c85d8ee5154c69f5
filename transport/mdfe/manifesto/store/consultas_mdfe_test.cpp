// The lookups of manifest entry on a real database: the UF and tare of a plate from earlier
// authorised or closed manifests and the carriers' vehicles, and a driver's name.
#include "transport/mdfe/manifesto/store/consultas_mdfe.h"

#include "transport/mdfe/manifesto/testing/banco_mdfe_teste.h"

#include <gtest/gtest.h>

namespace transport {
namespace {

using platform::base::Currency;

// Each test gets its own fixture object, and with it its own BancoMDFe, so the rows one test
// inserts are not seen by the next.
class ConsultasMDFeTest : public ::testing::Test {
protected:
    // Stores one manifest header of series 1 with the plate exactly as given, so that a test can
    // store hyphens, blanks and lower case. `tara` has to be a text Currency::Parse accepts,
    // because its result is dereferenced unchecked.
    void Manifesto(int numero, const char* situacao, const char* placa, const char* uf,
                   const char* tara, const char* emissao) {
        banco.Exec(
            "insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_SITUACAO, "
            "VEICULO_PLACA, VEICULO_UF, VEICULO_TARA) values (?, 1, ?, ?, ?, ?, ?)",
            {numero, QString::fromLatin1(emissao), QString::fromLatin1(situacao),
             QString::fromLatin1(placa), QString::fromLatin1(uf),
             QVariant::fromValue(*Currency::Parse(QString::fromLatin1(tara)))});
    }
    teste::BancoMDFe banco;
};

TEST_F(ConsultasMDFeTest, ThePlatesUFAndTareFromTheNewestAuthorisedManifest) {
    Manifesto(1, "E", "abc-1234", "PR", "7000", "2026-10-01 08:00");
    // The expected row: stored with a leading blank, it still matches ABC1234, and its November
    // date beats manifest 1 of October, so SC and 7500 win over PR and 7000.
    Manifesto(2, "F", " ABC1234", "SC", "7500", "2026-11-01 08:00");
    Manifesto(3, "A", "ABC1234", "RS", "9000", "2026-12-20 08:00");  // open: not counted
    Manifesto(4, "E", "ABC1234", "MG", "0", "2026-12-21 08:00");     // no tare
    Manifesto(5, "C", "ABC1234", "BA", "9100", "2026-12-22 08:00");  // cancelled
    // Newer than manifest 2 and complete, but of another plate: GO would come back if the lookup
    // ignored the plate.
    Manifesto(6, "E", "OPN0001", "GO", "5000", "2026-12-01 08:00");
    QString uf;
    Currency tara;
    ASSERT_TRUE(DadosVeiculoMDFe("ABC1234", uf, tara, banco.Definicao()));
    EXPECT_EQ(uf, "SC");
    EXPECT_EQ(tara, *Currency::Parse("7500"));

    // The carriers' register gives the UF; the tare stays.
    banco.Exec(
        "insert into TBTRANSPORTADORA (TRA_IDTRANSPORTADORA, TRA_RAZAOSOCIAL) values (1, "
        "'TRANSP')");
    banco.Exec(
        "insert into TBTRANSPCARRO (TCAR_PLACA, TCAR_IDTRANSPORTADORA, TCAR_UF) values "
        "('ABC-1234', 1, 'SP')");
    ASSERT_TRUE(DadosVeiculoMDFe("ABC1234", uf, tara, banco.Definicao()));
    EXPECT_EQ(uf, "SP");
    EXPECT_EQ(tara, *Currency::Parse("7500"));

    // A plate used only in open manifests: no UF, unless the register has one.
    Manifesto(7, "A", "XYZ9999", "RJ", "3000", "2026-12-02 08:00");
    // Both outputs still hold SP and 7500 from the call before, so the two checks that follow
    // prove that a failed lookup clears them.
    EXPECT_FALSE(DadosVeiculoMDFe("XYZ9999", uf, tara, banco.Definicao()));
    EXPECT_EQ(uf, "");
    EXPECT_EQ(tara, Currency());
    banco.Exec(
        "insert into TBTRANSPCARRO (TCAR_PLACA, TCAR_IDTRANSPORTADORA, TCAR_UF) values "
        "('XYZ9999', 1, 'ES')");
    // The register alone is enough for a true result, but it brings no tare, so that stays zero.
    EXPECT_TRUE(DadosVeiculoMDFe("XYZ9999", uf, tara, banco.Definicao()));
    EXPECT_EQ(uf, "ES");
    EXPECT_EQ(tara, Currency());
    // The given plate is compared as it is given.
    EXPECT_FALSE(DadosVeiculoMDFe("abc1234", uf, tara, banco.Definicao()));
}

TEST_F(ConsultasMDFeTest, TheDriversNameFromTheNewestAuthorisedManifest) {
    Manifesto(1, "E", "AAA0001", "SP", "1", "2026-10-01 08:00");
    Manifesto(2, "F", "AAA0001", "SP", "1", "2026-11-01 08:00");
    Manifesto(3, "A", "AAA0001", "SP", "1", "2026-12-01 08:00");
    Manifesto(4, "E", "AAA0001", "SP", "1", "2026-12-02 08:00");
    // These inserts name no columns and so depend on the table's order: manifest, series, CPF,
    // name.
    banco.Exec("insert into TBMDFE_CONDUTORES values (1, 1, '52998224725', ' JOSE ANTIGO ')");
    banco.Exec("insert into TBMDFE_CONDUTORES values (2, 1, '52998224725', 'JOSE DA SILVA')");
    banco.Exec("insert into TBMDFE_CONDUTORES values (3, 1, '52998224725', 'JOSE ABERTO')");
    banco.Exec("insert into TBMDFE_CONDUTORES values (4, 1, '52998224725', '   ')");
    // Manifest 4 is the newest but its name is blank, and manifest 3 is open, so the answer falls
    // to manifest 2, which is newer than manifest 1.
    EXPECT_EQ(NomeCondutorMDFe("52998224725", banco.Definicao()), "JOSE DA SILVA");
    banco.Exec("insert into TBMDFE_CONDUTORES values (1, 1, '11144477735', '  ')");
    banco.Exec("insert into TBMDFE_CONDUTORES values (3, 1, '11144477735', 'SO EM ABERTO')");
    // One name is blank and the other stands in an open manifest, so neither counts.
    EXPECT_EQ(NomeCondutorMDFe("11144477735", banco.Definicao()), "");
    EXPECT_EQ(NomeCondutorMDFe("00000000000", banco.Definicao()), "");
}

}  // namespace
}  // namespace transport
