/*
 * Checks the editor state and the certificate filter on plain values, with no window or database.
 * The first test runs a table of rows through EstadoEditoresCanalCIOT and compares whole states;
 * the second feeds punctuated, lower case and short documents to the two CNPJ checks.
 */
#include "transport/ciot/config/core/editores_canal_ciot.h"

#include <gtest/gtest.h>

namespace transport {
namespace {

TEST(EstadoEditoresCanalCIOT, PorCanalEChave) {
    const QString kANTT = QStringLiteral("Número de série do certificado da ETC");
    const QString kPamcard = QStringLiteral("Certificado de homologação Pamcard");
    const QString kOutro = QStringLiteral("Referência da credencial (sem senha ou token)");
    const QString kMatriz = QStringLiteral("Matriz ou unidade");
    // The expected states are filled by position, so a member added or moved in
    // TEstadoEditoresCanalCIOT shifts the flags here too.
    const struct {
        const char* nome;
        bool linha;
        qint64 id;
        const char* canal;
        bool nula;
        TEstadoEditoresCanalCIOT esperado;
    } casos[] = {
        {"sem linha",
         false,
         0,
         "",
         true,
         {true, false, false, false, false, false, false, kOutro, false, kMatriz, false}},
        {"antt nova com certificado",
         true,
         -1,
         "ANTT",
         false,
         {false, true, true, true, true, true, true, kANTT, false, kMatriz, false}},
        {"antt gravada sem certificado",
         true,
         5,
         "ANTT",
         true,
         {true, true, true, true, true, false, true, kANTT, false, kMatriz, false}},
        {"pamcard",
         true,
         5,
         "PAMCARD",
         false,
         {true, true, true, true, true, true, true, kPamcard, true, "CNPJ da matriz Pamcard",
          false}},
        {"efrete nova",
         true,
         0,
         "EFRETE",
         false,
         {false, true, false, false, false, false, false, kOutro, true, kMatriz, true}},
        {"canal em minusculas",
         true,
         5,
         "antt",
         false,
         {true, false, false, false, false, false, false, kOutro, true, kMatriz, false}},
    };
    for (const auto& c : casos) {
        // The whole state is compared at once, so the case name is what tells which row of the
        // table failed.
        EXPECT_EQ(EstadoEditoresCanalCIOT(c.linha, c.id, QString::fromLatin1(c.canal), c.nula),
                  c.esperado)
            << c.nome;
    }
}

TEST(EstadoEditoresCanalCIOT, FiltroDeCertificados) {
    EXPECT_TRUE(CNPJEmpresaValidoParaCertificadoCIOT(" 11.222.333/0001-81 "));
    // Letters count towards the 14 characters, in lower case too.
    EXPECT_TRUE(CNPJEmpresaValidoParaCertificadoCIOT("12abc34501de35"));
    // Without its punctuation this has 11 digits, so it is refused.
    EXPECT_FALSE(CNPJEmpresaValidoParaCertificadoCIOT("529.982.247-25"));
    EXPECT_FALSE(CNPJEmpresaValidoParaCertificadoCIOT(""));
    EXPECT_TRUE(CertificadoDaEmpresaCIOT("11.222.333/0001-81", "11222333000181"));
    // Punctuation and letter case differ on the two sides and must not matter.
    EXPECT_TRUE(CertificadoDaEmpresaCIOT("12.ABC.345/01DE-35", "12abc34501de35"));
    EXPECT_FALSE(CertificadoDaEmpresaCIOT("11222333000181", "11444777000161"));
}

}  // namespace
}  // namespace transport
