#pragma once

#include <gtest/gtest.h>

#include <string>

#include "transport/testing/cte_soap_teste.h"

// A request of the 3.00 layout as the CT-e fake servers receive it: to its path, with the
// service's action and the SOAP header of 3.00 (cUF 35, then versaoDados).

namespace transport::teste {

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
