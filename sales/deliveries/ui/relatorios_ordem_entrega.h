#pragma once
// The delivery order printouts (A4 and a 100 mm roll) and the delivery list layouts.

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "sales/deliveries/store/consulta_impressao_ordem_entrega_firedac.h"

namespace sales {

// The layout and printer of an origin's delivery orders, from [PEDIDO] or [CONDICIONAL]:
// the roll when EmitirOrdemEntregaEmBobina, with the printer of its layout (empty: the
// system's default printer).
struct TConfiguracaoImpressaoOrdem {
    bool Bobina = false;
    QString Impressora;
};
TConfiguracaoImpressaoOrdem LerConfiguracaoImpressaoOrdem(TOrigemEntrega Origem);

// The print data of one origin: the datasets DBRptOrdem, DBRptOrdemItens and DBEmpresa and the
// layouts RptOrdemEntrega (A4 portrait) and RptOrdemEntregaBobina (100 mm wide).
class TdmModelosOrdemEntrega {
public:
    explicit TdmModelosOrdemEntrega(TOrigemEntrega Origem,
                                    const QString& Definicao = framework::kDefinicaoConexao);
    static platform::report::ReportDefinition RptOrdemEntrega();
    static platform::report::ReportDefinition RptOrdemEntregaBobina();
    // Reads the delivery order and answers the layout; Impressora is the printer it goes to.
    framework::TRelatorioPtr Carregar(bool Bobina, const QString& Impressora, qint64 Codigo);
    framework::TRelatorioPtr Montar(const TDadosImpressaoOrdemEntrega& Dados, bool Bobina);
    const QString& Impressora() const { return impressora_; }

private:
    TOrigemEntrega origem_;
    QString definicao_;
    QString impressora_;
};

// The delivery list: the dataset DBRpRelacaoOrdemEntrega, the layout Pedidos or Condicionais
// (A4 landscape) by origin, the variables Titulo and NomeArquivo (the layout's name followed by
// "Entregas").
class TdmModelosRelacaoEntregas {
public:
    framework::TRelatorioPtr Carregar(TOrigemEntrega Origem,
                                      const QVector<TItemRelacaoEntregas>& Itens,
                                      const QString& Titulo);
    static platform::report::ReportDefinition Layout(TOrigemEntrega Origem);
};

}  // namespace sales
