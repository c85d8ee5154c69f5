#pragma once

#include "framework/company/core/dados_contador.h"

namespace framework {

// The accountant's row TB_CONTADOR (ID_CONTADOR = 1) on "DtmConn_Firebird". Gravar re-reads
// the row under lock and writes only when it still equals what the dialog read.
class TContadorPersistenciaFireDAC : public IContadorPersistencia {
public:
    TRegistroContador Carregar() override;
    TConfirmacaoCadastro Gravar(const TRegistroContador& Original, const TDadosContador& Dados,
                                QString& Mensagem) override;
};

}  // namespace framework
