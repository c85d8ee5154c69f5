#pragma once

#include <gtest/gtest.h>

#include <string>

#include "transport/testing/cte_soap_teste.h"

// A request of the 3.00 layout as the CT-e fake servers receive it: to its path, with the
// service's action and the SOAP header of 3.00 (cUF 35, then versaoDados).

namespace transport::teste {

// The SP homologation addresses of the CT-e receptions on a fake server (%1: its base): the
// synchronous 4.00 reception, the 3.00 batch and the 3.00 receipt query.
inline constexpr char kRecepcoesCTeSP[] =
    "[CTe_SP_H]\nURL-QRCode=https://127.0.0.1/qrcode\nCTeRecepcaoSinc_4.00=%1/"
    "sinc4\nCTeRecepcao_3.00=%1/lote3\n"
    "CTeRetRecepcao_3.00=%1/rec3\n";

template <class Pedido>
void ConferirPedido300(const Pedido& p, const std::string& caminho, const std::string& servico,
                       const std::string& acao) {
    EXPECT_EQ(p.path, caminho);
    EXPECT_NE(p.soapAction.find(kNsCTe + "/wsdl/" + servico + "/" + acao), std::string::npos);
    EXPECT_NE(p.body.find("<cteCabecMsg xmlns=\"" + kNsCTe + "/wsdl/" + servico +
                          "\"><cUF>35</cUF><versaoDados>3.00</versaoDados></cteCabecMsg>"),
              std::string::npos)
        << p.body;
}

}  // namespace transport::teste
