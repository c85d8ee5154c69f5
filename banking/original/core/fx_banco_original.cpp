// Original layout: identity, nosso número and its digit, barcode, printed fields, the CNAB 400
// remittance (detail and informative record) and return, occurrence and reason tables.
#include "banking/original/core/fx_banco_original.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/digitos_verificadores.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

bool SoDigitos(const QString& texto) {
    for (QChar ch : texto) {
        if (ch < QChar('0') || ch > QChar('9')) {
            return false;
        }
    }
    return true;
}

struct MotivoLetra {
    const char* codigo;
    const char* texto;
};

struct Ocorrencia {
    int codigo;
    TFxTipoOcorrencia tipo;
    const char* texto;
};

constexpr Ocorrencia kOcorrencias[] = {
    {1, toRetornoEntradaConfirmadaNaCip, "01-Confirma Entrada Título na CIP"},
    {2, toRetornoRegistroConfirmado, "02–Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03–Entrada Rejeitada"},
    {5, toRetornoDadosAlterados, "05-Campo Livre Alterado"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {8, toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {9, toRetornoBaixaAutomatica, "09-Baixa Automática"},
    {10, toRetornoBaixaPorTerSidoLiquidado, "10-Baixa por ter sido liquidado"},
    {12, toRetornoAbatimentoConcedido, "12-Confirma Abatimento"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, toRetornoBaixaRejeitada, "15-Baixa Rejeitada"},
    {16, toRetornoInstrucaoRejeitada, "16-Instrução Rejeitadas"},
    // 19 confirms a protest order, 20 its withdrawal.
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirma Recebimento de Ordem de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, "20 - Motivo 20"},
    {22, toRetornoAlteracaoSeuNumero, "22-Seu número alterado"},
    {23, toRetornoEncaminhadoACartorio, "23-Título enviado para cartório"},
    {24, toRetornoRecebimentoInstrucaoNaoProtestar,
     "24-Confirma recebimento de ordem de não protestar"},
    {40, toRetornoDebitoTarifas, "40-Tarifa de Entrada (debitada na Liquidação)"},
    {43, toRetornoBaixaPorProtesto, "43-Baixado por ter sido protestado"},
    {96, toRetornoDebitoMensalTarifasOutrasInstrucoes, "96, 97 e 98-Tarifas - Mês Anterior"},
    {97, toRetornoDebitoMensalTarifasOutrasInstrucoes, "96, 97 e 98-Tarifas - Mês Anterior"},
    {98, toRetornoDebitoMensalTarifasOutrasInstrucoes, "96, 97 e 98-Tarifas - Mês Anterior"},
    {99, toRetornoDebitoMensalTarifasSustacaoProtestos,
     "99-Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
};

constexpr CodigoTexto kMotivosBaixaRejeitada[] = {
    {5, "05 - Solicitação de baixa para título já baixado ou liquidado"},
    {6, "06 - Solicitação de baixa para título não registrado no sistema"},
    {8, "08 - Solicitação de baixa para título em float"},
};

constexpr CodigoTexto kMotivosInstrucaoRejeitada[] = {
    {4, "04 - Data de vencimento não numérica ou inválida"},
    {5, "05 - Data de Vencimento inválida ou fora do prazo mínimo"},
    {14, "14 - Registro em duplicidade"},
    {19, "19 - Data de desconto inválida ou maior que a data de vencimento"},
    {20, "20 - Campo livre não informado"},
    {21, "21 - Título não registrado no sistema"},
    {22, "22 - Título baixado ou liquidado"},
    {26, "26 - Espécie de documento inválida"},
    {27, "27 - Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
    {28, "28 - Título tem instrução de cartório ativa"},
    {29, "29 - Título não tem instrução de carteira ativa"},
    {30, "30 - Existe instrução de não protestar, ativa para o título"},
    {36, "36 - Valor de permanência (mora) não numérico"},
    {37, "37 - Título Descontado – Instrução não permitida para a carteira"},
    {38,
     "38 - Valor do abatimento não numérico ou maior que a soma do valor do título permanência + "
     "multa"},
    {39, "39 - Título em cartório"},
    {40, "40 - Instrução recusada – Reprovado no Represamento para Análise"},
    {44, "44 - Título zerado ou em branco; ou não numérico na remessa"},
    {51, "51 - Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {53, "53 - Prazo de vencimento do título excede ao da contratação"},
    {57,
     "57 - Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou "
     "prazo para protesto inválido"},
};

constexpr MotivoLetra kMotivosInstrucaoRejeitadaLetras[] = {
    {"AA", "AA - Serviço de cobrança inválido"},
    {"AE", "AE - Título não possui abatimento"},
    {"AG", "AG - Movimento não permitido – Título à vista ou contra apresentação"},
    {"AH", "AH - Cancelamento de valores inválidos"},
    {"AI", "AI - Nossa carteira inválida"},
    {"AK", "AK - Título pertence a outro cliente"},
    {"AU", "AU - Data da ocorrência inválida"},
    {"AY", "AY - Título deve estar em aberto e vencido para acatar protesto"},
    {"CB", "CB - Título possui protesto efetivado/a efetivar hoje"},
    {"CT", "CT - Título já baixado"},
    {"CW", "CW - Título já transferido"},
    {"DO", "DO - Título em Prejuízo"},
    {"JK", "JK - Produto não permite alteração de valor de título"},
    {"JQ", "JQ - Título em Correspondente – Não alterar Valor"},
    {"JS", "JS - Título possui Descontos/Abto/Mora/Multa"},
    {"JT", "JT - Título possui Agenda de Protesto/Devolução"},
};

constexpr CodigoTexto kMotivosRegistroRecusado[] = {
    {3, "03 - CEP inválido – Não temos cobrador – Cobrador não Localizado"},
    {4, "04 - Sigla do Estado inválida"},
    {5, "05 - Data de Vencimento inválida ou fora do prazo mínimo"},
    {6, "06 - Código do Banco inválido"},
    {8, "08 - Nome do sacado não informado"},
    {10, "10 - Logradouro não informado"},
    {14, "14 - Registro em duplicidade"},
    {19, "19 - Data de desconto inválida ou maior que a data de vencimento"},
    {20, "20 - Valor de IOF não numérico"},
    {21, "21 - Movimento para título não cadastrado no sistema"},
    {22, "22 - Valor de desconto + abatimento maior que o valor do título"},
    {25, "25 - CNPJ ou CPF do sacado inválido (aceito com restrições)"},
    {26, "26 - Espécie de documento inválida"},
    {27, "27 - Data de emissão do título inválida"},
    {28, "28 - Seu número não informado"},
    {29, "29 - CEP é igual a espaço ou zeros; ou não numérico"},
    {30, "30 - Valor do título não numérico ou inválido"},
    {36, "36 - Valor de permanência (mora) não numérico "},
    {37,
     "37 - Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do "
     "título"},
    {38, "38 - Valor de desconto/abatimento não numérico ou inválido"},
    {39, "39 - Valor de abatimento não numérico"},
    {42, "42 - Título já existente em nossos registros. Nosso número não aceito "},
    {43, "43 - Título enviado em duplicidade nesse movimento"},
    {44, "44 - Título zerado ou em branco; ou não numérico na remessa"},
    {46, "46 - Título enviado fora da faixa de Nosso Número, es1ipulada para o cliente."},
    {51, "51 - Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {52, "52 - Sacador/Avalista não informado"},
    {53, "53 - Prazo de vencimento do título excede ao da contratação"},
    {54, "54 - Banco informado não é nosso correspondente 140-142"},
    {55,
     "55 - Banco correspondente informado não cobra este CEP ou não possui faixas de CEP "
     "cadastradas"},
    {56, "56 - Nosso número no correspondente não foi informado"},
    {57,
     "57 - Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou "
     "prazo para protesto inválido."},
    {58, "58 - Entradas Rejeitadas – Reprovado no Represamento para Análise"},
    {60, "60 - CNPJ/CPF do sacado inválido – título recusado"},
    {87, "87 - Excede Prazo máximo entre emissão e vencimento"},
};

constexpr MotivoLetra kMotivosRegistroRecusadoLetras[] = {
    {"AA", "AA - Serviço de cobrança inválido"},
    {"AB", "AB - Serviço de \"0\" ou \"5\" e banco cobrador <> zeros"},
    {"AE", "AE - Título não possui abatimento"},
    {"AG", "AG - Movto não permitido para título À Vista/Contra Apresentação"},
    {"AH", "AH - Cancelamento de Valores Inválidos"},
    {"AI", "AI - Nossa carteira inválida"},
    {"AJ", "AJ - Modalidade com bancos correspondentes inválida"},
    {"AK", "AK - Título pertence a outro cliente"},
    {"AL", "AL - Sacado impedido de entrar nesta cobrança"},
    {"AT", "AT - Valor Pago Inválido"},
    {"AU", "AU - Data da ocorrência inválida"},
    {"AV", "AV - Valor da tarifa de cobrança inválida"},
    {"AX", "AX - Título em pagamento parcial"},
    {"AY", "AY - Título em Aberto e Vencido para acatar protestol"},
    {"BA", "BA - Banco Correspondente Recebedor não é o Cobrador Atual"},
    {"BB", "BB - Título deve estar em cartório para baixar"},
    {"BC", "BC - Análise gerencial-sacado inválido p/operação crédito"},
    {"BD", "BD - Análise gerencial-sacado inadimplente"},
    {"BE", "BE - Análise gerencial-sacado difere do exigido"},
    {"BF", "BF - Análise gerencial-vencto excede vencto da operação de crédito"},
    {"BG", "BG - Análise gerencial-sacado com baixa liquidez"},
    {"BH", "BH - Análise gerencial-sacado excede concentração"},
    {"CC", "CC - Valor de iof incompatível com a espécie documento"},
    {"CD", "CD - Efetivação de protesto sem agenda válida"},
    {"CE", "CE - Título não aceito - pessoa física"},
    {"CF", "CF - Excede prazo máximo da entrada ao vencimento"},
    {"CG", "CG - Título não aceito – por análise gerencial"},
    {"CH", "CH - Título em espera – em análise pelo banco"},
    {"CJ", "CJ - Análise gerencial-vencto do titulo abaixo przcurto"},
    {"CK", "CK - Análise gerencial-vencto do titulo abaixo przlongo"},
    {"CS", "CS - Título rejeitado pela checagem de duplicatas"},
    {"DA", "DA - Análise gerencial – Entrada de Título Descontado com limite cancelado"},
    {"DB", "DB - Análise gerencial – Entrada de Título Descontado com limite vencido"},
    {"DC", "DC - Análise gerencial - cedente com limite cancelado"},
    {"DD", "DD - Análise gerencial – cedente é sacado e teve seu limite cancelado"},
    {"DE", "DE - Análise gerencial - apontamento no Serasa"},
    {"DG", "DG - Endereço sacador/avalista não informado"},
    {"DH", "DH - Cep do sacador/avalista não informado"},
    {"DI", "DI - Cidade do sacador/avalista não informado"},
    {"DJ", "DJ - Estado do sacador/avalista inválido ou n informado"},
    {"DM", "DM - Cliente sem Código de Flash cadastrado no cobrador"},
    {"DN", "DN - Título Descontado com Prazo ZERO – Recusado"},
    {"DP", "DP - Data de Referência menor que a Data de Emissão do Título"},
    {"DT", "DT - Nosso Número do Correspondente não deve ser informado"},
    {"EB", "EB - HSBC não aceita endereço de sacado com mais de 38 caracteres"},
    {"G1", "G1 - Endereço do sacador incompleto ( lei 12.039)"},
    {"G2", "G2 - Sacador impedido de movimentar"},
    {"G3", "G3 - Concentração de cep não permitida"},
    {"G4", "G4 - Valor do título não permitido"},
    {"HA", "HA - Serviço e Modalidade Incompatíveis"},
    {"HB", "HB - Inconsistências entre Registros Título e Sacador"},
    {"HC", "HC - Ocorrência não disponível"},
    {"HD", "HD - Título com Aceite"},
    {"HF", "HF - Baixa Liquidez do Sacado"},
    {"HG", "HG - Sacado Informou que não paga Boletos"},
    {"HH", "HH - Sacado não confirmou a Nota Fiscal"},
    {"HI", "HI - Checagem Prévia não Efetuada"},
    {"HJ", "HJ - Sacado desconhece compra e Nota Fiscal"},
    {"HK", "HK - Compra e Nota Fiscal canceladas pelo sacado"},
    {"HL", "HL - Concentração além do permitido pela área de Crédito"},
    {"HM", "HM - Vencimento acima do permitido pelo área de Crédito"},
    {"HN", "HN - Excede o prazo limite da operação"},
    {"IX", "IX - Título de Cartão de Crédito não aceita instruções"},
    {"JB", "JB - Título de Cartão de Crédito inválido para o Produto"},
    {"JC", "JC - Produto somente para Cartão de Crédito"},
    {"JH", "JH - CB Direta com operação de Desconto Automático"},
    {"JI", "JI - Espécie de Documento incompatível para produto de Cartão de Crédito"},
};

QString OutrosMotivos(const QString& codigo) {
    return codigo.rightJustified(2, QChar('0')) + QStringLiteral(" - Outros motivos");
}

// A numeric reason in its table, else a letter code among the letter codes of the kind.
QString Motivo(std::span<const CodigoTexto> numeros, std::span<const MotivoLetra> letras,
               const QString& codigo) {
    const int n = CodigoNumerico(codigo, -1);
    if (n >= 0) {
        if (const CodigoTexto* linha = LinhaDoCodigo({numeros}, n)) {
            return QString::fromUtf8(linha->texto);
        }
        return OutrosMotivos(codigo);
    }
    for (const MotivoLetra& m : letras) {
        if (codigo == QLatin1String(m.codigo)) {
            return QString::fromUtf8(m.texto);
        }
    }
    return OutrosMotivos(codigo);
}

QString Especie(const QString& especie) {
    struct Sigla {
        const char* sigla;
        const char* codigo;
    };
    static const Sigla kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"CH", "03"}, {"LC", "04"},
                                      {"RC", "05"}, {"AP", "08"}, {"DS", "12"}};
    for (const Sigla& s : kEspecies) {
        if (especie == QLatin1String(s.sigla)) {
            return QString::fromLatin1(s.codigo);
        }
    }
    return QStringLiteral("99");
}

QString EspecieLida(int codigo) {
    switch (codigo) {
        case 1:
            return QStringLiteral("DM");
        case 2:
            return QStringLiteral("NP");
        case 3:
            return QStringLiteral("CH");
        case 4:
            return QStringLiteral("LC");
        case 5:
            return QStringLiteral("RC");
        case 8:
            return QStringLiteral("AS");
        case 12:
            return QStringLiteral("DS");
        case 31:
            return QStringLiteral("CC");
        case 99:
            return QStringLiteral("Outros");
        default:
            return QString();
    }
}

}  // namespace

TFxBancoOriginal::TFxBancoOriginal(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    fpNome = QStringLiteral("ORIGINAL");
    fpNumero = 212;
    fpDigito = 7;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;
}

void RegistrarLayoutOriginal() {
    RegistrarLayout(cobBancoOriginal,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoOriginal>(dono); });
}

QString TFxBancoOriginal::GetLocalPagamento() {
    return QStringLiteral("Pagavel em qualquer banco até o vencimento.");
}

QString TFxBancoOriginal::CodigoEmpresa() const {
    const TFxCedente& c = Cedente();
    return QStringLiteral("090") + CampoNumerico(c.Agencia().trimmed(), 4, "agência") +
           CampoNumerico(c.AgenciaDigito.trimmed(), 1, "dígito da agência") +
           CampoNumerico(c.Operacao.trimmed(), 7, "operação");
}

QString TFxBancoOriginal::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    const QString texto = Cedente().Agencia() + titulo.Carteira() +
                          CampoNumerico(titulo.NossoNumero(), 10, "nosso número");
    // Non-digits would enter the digit as character codes.
    if (!SoDigitos(texto)) {
        throw EFxBoleto(
            QStringLiteral(
                "Os campos agência e carteira do nosso número aceitam apenas dígitos: %1")
                .arg(texto));
    }
    return QString::number(platform::fxutil::Modulo10(texto));
}

QString TFxBancoOriginal::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + QChar('/') + titulo.Carteira() + QChar('/') +
           CampoNumerico(titulo.NossoNumero(), 10, "nosso número") + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

QString TFxBancoOriginal::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + QChar('/') + c.CodigoCedente;
}

QString TFxBancoOriginal::MontarCodigoBarras(const TFxTitulo& titulo) {
    if (SomenteNumeros(titulo.NossoNumero()).toLongLong() == 0) {
        throw EFxBoleto(QStringLiteral("Banco ") + fpNome +
                        QStringLiteral(":: Nosso Número não Informado"));
    }
    const TFxCedente& c = Cedente();
    const QString texto =
        CampoNumerico(fpNumero, 3, "banco") + QChar('9') +
        MontarFatorVencimento(titulo.Vencimento()) +
        CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
        CampoNumerico(c.Agencia().trimmed(), 4, "agência do código de barras") +
        CampoNumerico(titulo.Carteira().trimmed(), 3, "carteira do código de barras") +
        // The operation fills its 7 positions; a longer one is refused, never cut.
        CampoNumerico(c.Operacao.trimmed(), 7, "operação do código de barras") +
        CampoNumerico(titulo.NossoNumero(), 10, "nosso número do código de barras") +
        CalcularDigitoVerificador(titulo);
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

void TFxBancoOriginal::GerarRegistroHeader400(int, QStringList& remessa) {
    ReiniciarContadores();
    using enum TipoCampoCnab;
    remessa.append(Registro(400, QStringLiteral("header CNAB 400"))
                       .Montar({
                           {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
                           {12, 15, Alfa, QStringLiteral("COBRANCA"), "serviço"},
                           {27, 20, Alfa, CodigoEmpresa(), "código da empresa"},
                           {47, 30, Alfa, Cedente().Nome, "nome da empresa"},
                           {77, 3, Fixo, "212", "banco"},
                           {80, 15, Alfa, QStringLiteral("BANCO ORIGINAL"), "nome do banco"},
                           {95, 6, Data6, platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
                            "data de gravação"},
                           {101, 294, Brancos},
                           {395, 6, Fixo, "000001", "sequencial do registro"},
                       }));
}

void TFxBancoOriginal::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    // Every record goes as an entry ("01"): another command would reach the bank as one.
    if (titulo.OcorrenciaOriginal.Tipo != toRemessaRegistrar) {
        throw EFxBoleto(QStringLiteral("O banco Original não aceita a ocorrência de remessa %1: "
                                       "apenas entrada.")
                            .arg(NomeTipoOcorrencia(titulo.OcorrenciaOriginal.Tipo)));
    }
    // A fixed fine is an amount ("1"), a percentage a rate ("2").
    const bool multa = titulo.PercentualMulta > 0;
    const QString codigoMulta = !multa                  ? QStringLiteral("0")
                                : titulo.MultaValorFixo ? QStringLiteral("1")
                                                        : QStringLiteral("2");
    const int diasProtesto = titulo.DiasDeProtesto > 0 ? titulo.DiasDeProtesto
                             : titulo.DataProtesto() > 0
                                 ? static_cast<int>(titulo.DataProtesto() - titulo.Vencimento())
                                 : 0;
    const bool bancoEmite = c.ResponEmissao == tbBancoEmite || c.ResponEmissao == tbBancoReemite;
    using enum TipoCampoCnab;
    remessa.append(
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 2, Fixo, c.TipoInscricao() == pFisica ? "01" : "02", "tipo de inscrição"},
                {4, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF do beneficiário"},
                {18, 20, Alfa, CodigoEmpresa(), "código da empresa"},
                {38, 25, Alfa, titulo.SeuNumero, "seu número"},
                {63, 10, Num, SomenteNumeros(titulo.NossoNumero()), "nosso número"},
                {73, 1, Fixo, CalcularDigitoVerificador(titulo), "dígito do nosso número"},
                {74, 16, Brancos},
                {90, 1, Fixo, codigoMulta, "código da multa"},
                {91, 13, Fixo, layout::Escalado(multa ? titulo.PercentualMulta : 0, 13, "multa"),
                 "multa"},
                {104, 2, Fixo, multa ? "01" : "00", "indicador de multa"},
                {106, 2, Brancos},
                {108, 1, Fixo, bancoEmite ? "1" : "D", "emissão"},
                {109, 2, Fixo, "01", "código de ocorrência"},
                {111, 10, Alfa, titulo.SeuNumero, "seu número"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 3, Fixo, "212", "banco"},
                {143, 5, Zeros},
                {148, 2, Fixo, Especie(titulo.EspecieDoc), "espécie"},
                {150, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 2, Fixo, diasProtesto > 0 ? "00" : "10", "primeira instrução"},
                {159, 2, Fixo, "00", "segunda instrução"},
                {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
                 "juros de mora"},
                {174, 6, Data6, titulo.DataDesconto, "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, Zeros},
                {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {219, 2, Fixo, sacado.TipoPessoa == pFisica ? "01" : "02", "tipo do pagador"},
                {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do pagador"},
                {235, 30, Alfa, sacado.NomeSacado, "nome do pagador"},
                {265, 10, Brancos},
                {275, 40, Alfa,
                 sacado.Logradouro + QChar(' ') + sacado.Numero + QChar(' ') + sacado.Complemento,
                 "endereço do pagador"},
                {315, 12, Alfa, sacado.Bairro, "bairro do pagador"},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do pagador"},
                {335, 15, Alfa, sacado.Cidade, "cidade do pagador"},
                {350, 2, Alfa, sacado.UF, "UF do pagador"},
                {352, 40, Brancos},
                {392, 2, Num, diasProtesto > 0 ? diasProtesto : 0, "dias de protesto"},
                {394, 1, Fixo, "0", "moeda"},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
    const QStringList& info = titulo.Informativo;
    if (info.isEmpty()) {
        return;
    }
    remessa.append(
        Registro(400, QStringLiteral("informativo (tipo 2)"))
            .Montar({
                {1, 2, Fixo, "20", "tipo de registro"},
                {3, 69, Alfa, info.value(0), "informativo 1"},
                {72, 69, Alfa, info.value(1), "informativo 2"},
                {141, 69, Alfa, info.value(2), "informativo 3"},
                {210, 69, Alfa, info.value(3), "informativo 4"},
                {279, 69, Alfa, info.value(4), "informativo 5"},
                {348, 47, Brancos},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
}

void TFxBancoOriginal::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

QString TFxBancoOriginal::GerarRegistroHeader240(int) {
    RecusarRemessa240(QStringLiteral("Original"));
}

QString TFxBancoOriginal::GerarRegistroTransacao240(TFxTitulo&) {
    RecusarRemessa240(QStringLiteral("Original"));
}

QString TFxBancoOriginal::GerarRegistroTrailler240(const QStringList&) {
    RecusarRemessa240(QStringLiteral("Original"));
}

void TFxBancoOriginal::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    if (header.Inteiro(77, 3, -1) != fpNumero) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    boleto.DataArquivo = header.Inteiro(95, 6, 0) > 0 ? header.Data(95, 2) : TDateTime(0);
    const LinhaRetorno primeiro = Linha(retorno, 1);
    if (retorno.size() > 2) {
        if (boleto.LeCedenteRetorno) {
            // The beneficiary comes from the file only when asked.
            c.Nome = header.Aparado(47, 30);
            c.SetTipoInscricao(primeiro.Inteiro(2, 2, 0) == 1 ? pFisica : pJuridica);
            c.SetCNPJCPF(primeiro.Aparado(4, 14));
            c.Operacao = primeiro.Aparado(26, 12);
        } else {
            if (primeiro.Aparado(18, 20) != CodigoEmpresa()) {
                throw EFxBoleto(QStringLiteral("Código da Empresa do arquivo inválido"));
            }
            ValidarDadosRetorno(QString(), QString(), layout::Documento(primeiro.Copiar(4, 14)));
        }
    }
    boleto.ListadeBoletos.Clear();
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        if (linha.Copiar(1, 1) != QLatin1String("1")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(CodigoNumerico(linha.Copiar(109, 2), 0));
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo) ||
                         linha.Inteiro(254, 13, 0) != 0);
        t->NumeroDocumento = linha.Copiar(38, 25);
        const QString nossoNumero = linha.Copiar(63, fpTamanhoMaximoNossoNum);
        if (!SoDigitos(nossoNumero)) {
            linha.Falhar(63, fpTamanhoMaximoNossoNum, QStringLiteral("nosso número não numérico"));
        }
        t->SetNossoNumero(nossoNumero);
        t->SetCarteira(linha.Copiar(83, 3));
        const QString carac = linha.Copiar(108, 1);
        if (!SoDigitos(carac)) {
            linha.Falhar(108, 1, QStringLiteral("característica do título não numérica"));
        }
        switch (carac.toInt()) {
            case 1:
                t->CaracTitulo = tcSimples;
                break;
            case 2:
                t->CaracTitulo = tcVinculada;
                break;
            case 3:
                t->CaracTitulo = tcCaucionada;
                break;
            case 4:
                t->CaracTitulo = tcDescontada;
                break;
            default:
                break;
        }
        if (linha.Inteiro(111, 6, 0) > 0 || linha.Estrita()) {
            t->DataOcorrencia = linha.Data(111, 2);
        }
        t->SeuNumero = linha.Copiar(117, 10);
        if (linha.Inteiro(147, 6, 0) > 0) {
            const TDateTime v = linha.Data(147, 2);
            if (v > 0) {
                t->SetVencimento(v);
            }
        }
        t->SetValorDocumento(linha.Valor(153, 13));
        t->EspecieDoc = EspecieLida(static_cast<int>(linha.Inteiro(174, 2, 0)));
        t->ValorDespesaCobranca = linha.Valor(176, 13);
        t->ValorAbatimento = linha.Valor(228, 13);
        t->ValorDesconto = linha.Valor(241, 13);
        t->ValorRecebido = linha.Valor(254, 13);
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        const TFxTipoOcorrencia tipo = t->OcorrenciaOriginal.Tipo;
        if (tipo == toRetornoBaixaRejeitada || tipo == toRetornoInstrucaoRejeitada ||
            tipo == toRetornoRegistroRecusado) {
            for (int pos = 378; pos <= 382; pos += 2) {
                const QString motivo = linha.Copiar(pos, 2);
                if (motivo == QLatin1String("00")) {
                    continue;
                }
                t->MotivoRejeicaoComando.append(motivo);
                t->DescricaoMotivoRejeicaoComando.append(
                    CodMotivoRejeicaoToDescricao(tipo, motivo));
            }
        }
        if (linha.Inteiro(386, 6, 0) > 0) {
            t->DataCredito = linha.Data(386, 2);
        }
    }
}

TFxTipoOcorrencia TFxBancoOriginal::CodOcorrenciaToTipo(int codOcorrencia) {
    for (const Ocorrencia& o : kOcorrencias) {
        if (o.codigo == codOcorrencia) {
            return o.tipo;
        }
    }
    return toRetornoOutrasOcorrencias;
}

QString TFxBancoOriginal::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras ocorrências");
    }
    for (const Ocorrencia& o : kOcorrencias) {
        if (o.tipo == tipo) {
            return QString::fromUtf8(o.texto);
        }
    }
    // A kind without a code of the bank has no text of another occurrence.
    return QString();
}

QString TFxBancoOriginal::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                       const QString& codMotivo) {
    switch (tipo) {
        case toRetornoBaixaRejeitada:
            return Motivo(kMotivosBaixaRejeitada, {}, codMotivo);
        case toRetornoInstrucaoRejeitada:
            return Motivo(kMotivosInstrucaoRejeitada, kMotivosInstrucaoRejeitadaLetras, codMotivo);
        case toRetornoRegistroRecusado:
            return Motivo(kMotivosRegistroRecusado, kMotivosRegistroRecusadoLetras, codMotivo);
        default:
            return QString();
    }
}

}  // namespace banking
