/*
 * Reads the control data of TBCONTROLE one column per call, through AbrirConsultaFireDAC, so the
 * query and its connection are released when the call returns and nothing is cached.
 */
#include "framework/startup/store/controle.h"

#include "framework/startup/store/dtm_conn.h"

namespace framework {

QString LerVersaoBanco() {
    auto consulta = AbrirConsultaFireDAC("select VERSAO_BANCO from TBCONTROLE");
    return consulta->Eof() ? QString() : consulta->Fields(0).AsString();
}

bool LerDataUltimoBackup(QDate& data) {
    auto consulta = AbrirConsultaFireDAC("select DTULTIMO_BKP from TBCONTROLE");
    if (consulta->Eof()) {
        return false;
    }
    const auto& campo = consulta->Fields(0);
    data = campo.IsNull() ? QDate() : campo.AsDate();
    return true;
}

}  // namespace framework
