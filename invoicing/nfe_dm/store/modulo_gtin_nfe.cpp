#include "invoicing/nfe_dm/store/modulo_gtin_nfe.h"

#include "dfe/empresa/store/configuracao_nfe.h"
#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "invoicing/nfeconfig/core/configurar_nfe_fx.h"
#include "invoicing/nfeconfig/store/sessao_nfe_fx.h"
#include "platform/net/smtp_mailer.h"
#include "products/product/store/ficha_produto.h"

namespace invoicing {

bool TConsultaGTINFx::Consultar(const QString& GTIN) {
    resposta_ = products::TRespostaGTIN();
    const bool respondeu = fx_.Consultar(GTIN);
    const dfe::nfe::TRetConsGTIN& r = fx_.Retorno();
    resposta_.DataHoraResposta = r.dhResp;
    resposta_.TipoGTIN = r.tpGTIN;
    resposta_.CodigoStatus = r.cStat;
    resposta_.Motivo = r.xMotivo;
    resposta_.DescricaoProduto = r.xProd;
    resposta_.NCM = r.NCM;
    resposta_.CEST = r.CEST.join(QStringLiteral(", "));
    return respondeu;
}

TModuloGTINNFe::TModuloGTINNFe(const QString& definicao) : definicao_(definicao) {
    // The status goes to the progress callback only: the query never pumps user events.
    fx_.OnStatusChange = [this](dfe::nfe::TFxNFe& c) {
        if (aoProgresso_)
            aoProgresso_(TextoStatusNFe(static_cast<int>(c.Status())));
    };
}

TModuloGTINNFe::~TModuloGTINNFe() = default;

void TModuloGTINNFe::ConfigurarConsultaGTIN() {
    const dfe::TParametrosNFeFx p = dfe::LerParametrosNFeFx(definicao_, dfe::ChaveSenhasNFe());
    // The NF-e configuration applies as a whole; the GTIN client keeps no DANFE and no mail.
    dfe::nfe::TFxNFeDANFeRL danfe;
    platform::net::SmtpMailer email;
    ConfigurarNFeFx(fx_, danfe, email, p);
    fx_.SetDANFE(nullptr);
}

void TModuloGTINNFe::AtualizarStatusGtinProduto(int Produto, bool Validou) {
    products::GravarStatusGtinProduto(definicao_, Produto, Validou);
}

}  // namespace invoicing
