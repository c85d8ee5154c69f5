#include "transport/cte/emission/store/dados_emissao_cte.h"

#include "transport/cte/emission/core/regras_emissao_cte.h"
#include "transport/cte/emission/store/preenchimento_cte.h"
#include "transport/cte/library/core/conhecimentos.h"

#include "framework/startup/core/app_log.h"
#include "framework/startup/store/dtm_conn.h"

namespace transport {

TdCTe::TdCTe() : FxCTe_(std::make_unique<cte::TFxCTe>()) {
    FxCTe_->OnStatusChange = [this](cte::TFxCTe&) { FxCTeStatusChange(); };
    FxCTe_->OnGerarLog = [this](const QString& linha, bool& tratado) {
        FxCTeGerarLog(linha, tratado);
    };
}

TdCTe::~TdCTe() = default;

void TdCTe::Criar(int aNumero, int aSerie) {
    cte::TConhecimentos& lista = FxCTe_->Conhecimentos();
    lista.Clear();
    cte::TCTe& documento = lista.Add().CTe();
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC();
    PreencherCTeDoBanco(*conexao, documento, aNumero, aSerie, QDate::currentDate());
    FxCTe_->Configuracoes().Geral().FormaEmissao = documento.ide().tpEmis;
}

void TdCTe::FxCTeStatusChange() {
    const QString prefixo =
        FxCTe_->Configuracoes().WebServices().Ambiente == dfe::TFxTipoAmbiente::taProducao
            ? QStringLiteral("Ambiente de Produção: \r\n")
            : QStringLiteral("Ambiente de Homologação: \r\n");
    const QString texto = TextoStatusCTe(FxCTe_->Status());
    if (texto.isEmpty()) {
        if (AoProgresso)
            AoProgresso(QString());
        return;
    }
    framework::RegistrarLogInfo(
        QStringLiteral("TdCTe.FxCTeStatusChange: %1 - %2").arg(prefixo, texto));
    if (AoProgresso)
        AoProgresso(prefixo + QStringLiteral("   - ") + texto);
}

void TdCTe::FxCTeGerarLog(const QString& ALogLine, bool& Tratado) {
    framework::RegistrarLogInfo(ALogLine);
    Tratado = false;
}

}  // namespace transport
