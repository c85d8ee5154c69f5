// The conference of an authorised NFS-e against its RPS on Firebird: no IBS/CBS data, the
// recorded values, the ISSQN base compared only with an adjustment of a service with ISSQN,
// the event's city for "1710" codes, and an XML that does not parse.
#include "nfse/emission/store/conferencia_rtc_autorizada.h"

#include <gtest/gtest.h>

#include "nfse/rps/store/testing/banco_rps_teste.h"
#include "platform/db/connection.h"

namespace nfse {
namespace {

// The defaults agree with what RPS() stores except for the ISSQN base, 900.00 here against 1000 in
// VLR_BSCALCULO. That difference shows whether the base was compared: an empty result means it was
// left out.
QString Nfse(const char* cTribNac = "010101", const char* vIBSUF = "10.00") {
    // Both texts go to one arg call, which fills the markers by number, so %2 may stand before %1
    // in the XML.
    return QStringLiteral(
               "<NFSe xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.01\">"
               "<infNFSe Id=\"NFS1\"><cLocIncid>3550308</cLocIncid>"
               "<valores><vBC>900.00</vBC></valores>"
               "<IBSCBS><cLocalidadeIncid>3550308</cLocalidadeIncid><valores><vBC>1000.00</vBC>"
               "</valores><totCIBS><gIBS><gIBSUFTot><vIBSUF>%2</vIBSUF></gIBSUFTot>"
               "<gIBSMunTot><vIBSMun>0.00</vIBSMun></gIBSMunTot></gIBS><gCBS><vCBS>90.00</vCBS>"
               "</gCBS></totCIBS></IBSCBS>"
               "<DPS><infDPS><serv><locPrest><cLocPrestacao>3550308</cLocPrestacao></locPrest>"
               "<cServ><cTribNac>%1</cTribNac></cServ></serv><IBSCBS><indFinal>0</indFinal>"
               "<cIndOp>100301</cIndOp><indDest>0</indDest><valores><trib><gIBSCBS>"
               "<CST>000</CST><cClassTrib>000001</cClassTrib></gIBSCBS></trib></valores>"
               "</IBSCBS></infDPS></DPS></infNFSe></NFSe>")
        .arg(QLatin1String(cTribNac), QLatin1String(vIBSUF));
}

class ConferenciaRTCAutorizada : public ::testing::Test {
protected:
    // Stores IBS/CBS values that match Nfse(), leaving the service code, the percentage adjustment
    // and the event's city to each case.
    int RPS(const char* codigo, const char* ajuste = "0", int evento = 0) {
        const int rps = banco_.NovoRPS();
        // An evento of 0 is bound as null, so the default case has no city stored at all.
        banco_.Exec(QStringLiteral(
                        "update TB_RPS set NFSE_CCLASSTRIB = '000001', NFSE_CST_IBSCBS = '000', "
                        "NFSE_CINDOP = '100301', NFSE_IND_FINAL = '0', NFSE_IND_DEST = '0', "
                        "NFSE_VL_BC_IBSCBS = 1000, NFSE_VL_IBSUF = 10, NFSE_VL_IBSMUN = 0, "
                        "NFSE_VL_CBS = 90, VLR_BSCALCULO = 1000, NFSE_COD_TRIB_NACIONAL = :C, "
                        "NFSE_P_AJUSTE_BC_ISSQN = :A, NFSE_EVT_MUNICIPIO = :E where ID_RPS = :ID"),
                    {QString::fromLatin1(codigo), QString::fromLatin1(ajuste),
                     evento ? QVariant(evento) : QVariant(), rps});
        return rps;
    }
    // A connection of its own for each check, so it reads only what banco_ has committed.
    QString Conferir(int rps, const QString& xml) {
        platform::db::Connection c(banco_.Params());
        return ConferirRTCAutorizada(c, xml, rps);
    }
    teste::BancoRPS banco_;
};

TEST_F(ConferenciaRTCAutorizada, TheRecordedValuesAgainstTheReturnedXml) {
    // No IBS/CBS data: the XML is not even read.
    EXPECT_EQ(Conferir(banco_.NovoRPS(), QStringLiteral("nao e XML")).toStdString(),
              "Dados RTC nao encontrados no cabecalho da NFS-e autorizada.");
    // An unknown key gives the same text as an RPS without IBS/CBS data, since the query returns
    // no row for either.
    EXPECT_EQ(Conferir(999999, Nfse()).toStdString(),
              "Dados RTC nao encontrados no cabecalho da NFS-e autorizada.");

    const int simples = RPS("010101");
    // No text although the ISSQN bases differ, 1000 against 900: without an adjustment they are
    // not compared.
    EXPECT_EQ(Conferir(simples, Nfse()).toStdString(), "");
    // Only the changed amount is reported, with a decimal comma and a line break at its end.
    EXPECT_EQ(Conferir(simples, Nfse("010101", "9.00")).toStdString(),
              "IBS UF: gravado 10,00; retornado 9,00.\r\n");
    // The broken XML is reported by the comparison in its own words, not through the exception
    // text of ConferirRTCAutorizada.
    EXPECT_EQ(Conferir(simples, QStringLiteral("<NFSe")).toStdString(),
              "Nao foi possivel comparar a RTC do XML retornado: XML de NFS-e invalido.\r\n");

    // A percentage adjustment of a service with ISSQN compares the ISSQN base.
    EXPECT_EQ(Conferir(RPS("010101", "10"), Nfse()).toStdString(),
              "Base ISSQN: gravado 1000,00; retornado 900,00.\r\n");
    // So does an adjustment document.
    const int comDocumento = RPS("010101");
    // The percentage of this RPS is 0, so the document alone brings the ISSQN base into the
    // comparison.
    banco_.Exec(QStringLiteral("insert into TB_RPS_DOC_AJUSTE (ID_RPS, ID_DOCUMENTO) values "
                               "(:R, 1)"),
                {comDocumento});
    EXPECT_EQ(Conferir(comDocumento, Nfse()).toStdString(),
              "Base ISSQN: gravado 1000,00; retornado 900,00.\r\n");
    // Not for a service without ISSQN.
    EXPECT_EQ(Conferir(RPS("990201", "10"), Nfse("990201")).toStdString(), "");

    // The event's city for a "1710" code.
    EXPECT_EQ(Conferir(RPS("171001", "0", 3550308), Nfse("171001")).toStdString(), "");
    // The XML names 3550308 throughout, so a single differing city gives two messages: one for the
    // place of the IBS/CBS and one for that of the ISSQN.
    EXPECT_EQ(Conferir(RPS("171001", "0", 4106902), Nfse("171001")).toStdString(),
              "Municipio de incidencia do IBS/CBS: gravado 4106902; retornado 3550308.\r\n"
              "Evento em 4106902; ISSQN retornado em 3550308, local da prestacao informado na "
              "DPS.\r\n");
    // The same differing city goes unnoticed here, because 010101 does not begin with 1710.
    EXPECT_EQ(Conferir(RPS("010101", "0", 4106902), Nfse()).toStdString(), "");
}

}  // namespace
}  // namespace nfse
