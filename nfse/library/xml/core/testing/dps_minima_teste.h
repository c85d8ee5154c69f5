#pragma once

#include <QString>

// A small DPS hand-written from the published layout, for the tests of the IBS/CBS groups of
// the base writer and reader.

namespace nfse::library::teste {

// The DPS with that series and the IBSCBS group text given (empty for none).
inline QString DpsMinima(const QString& serie, const QString& ibscbs) {
    QString dps = QStringLiteral(
        "<DPS xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.01\">"
        "<infDPS Id=\"DPS355030821234567800019500001000000000000042\"><tpAmb>2</tpAmb>"
        "<dhEmi>2026-01-15T10:00:00-03:00</dhEmi><verAplic>BO1</verAplic><serie>%SERIE%</serie>"
        "<nDPS>42</nDPS><dCompet>2026-01-15</dCompet><tpEmit>1</tpEmit><cLocEmi>3550308</cLocEmi>"
        "<prest><CNPJ>12345678000195</CNPJ><regTrib><opSimpNac>1</opSimpNac>"
        "<regEspTrib>0</regEspTrib></regTrib></prest><serv><locPrest>"
        "<cLocPrestacao>3550308</cLocPrestacao></locPrest><cServ><cTribNac>010101</cTribNac>"
        "<xDescServ>Servico</xDescServ></cServ></serv><valores><vServPrest><vServ>100.00</vServ>"
        "</vServPrest><trib><tribMun><tribISSQN>1</tribISSQN><tpRetISSQN>1</tpRetISSQN></tribMun>"
        "<totTrib><indTotTrib>0</indTotTrib></totTrib></trib></valores>%IBSCBS%</infDPS></DPS>");
    return dps.replace(QStringLiteral("%SERIE%"), serie)
        .replace(QStringLiteral("%IBSCBS%"), ibscbs);
}

}  // namespace nfse::library::teste
