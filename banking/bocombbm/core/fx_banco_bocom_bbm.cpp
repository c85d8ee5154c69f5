// BOCOM BBM layout: Bradesco's slips with its own CNAB 400 records and code tables; the return
// read by Bradesco's reader under 107.
#include "banking/bocombbm/core/fx_banco_bocom_bbm.h"

#include <cmath>
#include <cstdint>
#include <span>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_motivos_bradesco400.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

const QString kNaoPermitido = QStringLiteral("Não permitido para o layout deste banco.");

struct Ocorrencia {
    int codigo;
    TFxTipoOcorrencia tipo;
    const char* texto;
};

constexpr Ocorrencia kOcorrencias[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {9, toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {10, toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções da Agência"},
    {15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro,
     "17-Liquidação após baixa ou Título não registrado"},
    {24, toRetornoEntradaRejeitaCEPIrregular, "24-Entrada Rejeitada por CEP Irregular"},
    {27, toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {28, toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {29, toRetornoOcorrenciasDoSacado, "29-Ocorrências do Pagador"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {32, toRetornoInstrucaoRejeitada, "32-Instrução Rejeitada"},
    {35, toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
};

struct MotivosDoTipo {
    TFxTipoOcorrencia tipo;
    std::span<const CodigoTexto> motivos;
};

constexpr CodigoTexto kMotivosRegistroConfirmado[] = {
    {0, "00-Ocorrencia aceita"},
    {1, "01-Codigo de banco inválido"},
    {4, "04-Código do movimentacao nao permitido para a carteira"},
    {15, "15-Caracteristicas de Cobranca Imcompativeis"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {21, "21-Espécie do Título inválido"},
    {24, "24-Data da emissão inválida"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido para protesto não permitido para título"},
    {43, "43-Prazo para baixa e devolução inválido"},
    {45, "45-Nome do Pagador inválido"},
    {46, "46-Tipo/num. de inscrição do Pagador inválidos"},
    {47, "47-Endereço do Pagador não informado"},
    {48, "48-CEP invalido"},
    {50, "50-CEP referente a Banco correspondente"},
    {53, "53-Nº de inscrição do Beneficiário Final inválidos (CPF/CNPJ)"},
    {54, "54-Beneficiário Final não informado"},
    {67, "67-Débito automático agendado"},
    {68, "68-Débito não agendado - erro nos dados de remessa"},
    {69, "69-Débito não agendado - Pagador não consta no cadastro de autorizante"},
    {70, "70-Débito não agendado - Cedente não autorizado pelo Pagador"},
    {71, "71-Débito não agendado - Cedente não participa da modalidade de débito automático"},
    {72, "72-Débito não agendado - Código de moeda diferente de R$"},
    {73, "73-Débito não agendado - Data de vencimento inválida"},
    {75, "75-Débito não agendado - Tipo do número de inscrição do pagador debitado inválido"},
    {76,
     "76-Pagador Eletrônico DDA (NOVO)- Esse motivo somente será disponibilizado no arquivo "
     "retorno para as empresas cadastradas nessa condição"},
    {86, "86-Seu número do documento inválido"},
    {89, "89-Email pagador nao enviado - Titulo com debito automatico"},
    {90, "90-Email pagador nao enviado - Titulo com cobranca sem registro"},
};

constexpr CodigoTexto kMotivosRegistroRecusado[] = {
    {2, "02-Codigo do registro detalhe invalido"},
    {3, "03-Codigo da Ocorrencia Invalida"},
    {4, "04-Codigo da Ocorrencia nao permitida para a carteira"},
    {5, "05-Codigo de Ocorrencia nao numerico"},
    {7, "07-Agencia\\Conta\\Digito invalido"},
    {8, "08-Nosso numero invalido"},
    {9, "09-Nosso numero duplicado"},
    {10, "10-Carteira invalida"},
    {13, "13-Idetificacao da emissao do boleto invalida"},
    {16, "16-Data de vencimento invalida"},
    {18, "18-Vencimento fora do prazo de operacao"},
    {20, "20-Valor do titulo invalido"},
    {21, "21-Especie do titulo invalida"},
    {22, "22-Especie nao permitida para a carteira"},
    {24, "24-Data de emissao invalida"},
    {28, "28-Codigo de desconto invalido"},
    {38, "38-Prazo para protesto invalido"},
    {44, "44-Agencia cedente nao prevista"},
    {45, "45-Nome cedente nao informado"},
    {46, "46-Tipo/numero inscricao pagador invalido"},
    {47, "47-Endereco pagador nao informado"},
    {48, "48-CEP invalido"},
    {50, "50-CEP irregular - Banco correspondente"},
    {63, "63-Entrada para titulo ja cadastrado"},
    {65, "65-Limite excedido"},
    {66, "66-Numero autorizacao inexistente"},
    {68, "68-Debito nao agendado - Erro nos dados da remessa"},
    {69, "69-Debito nao agendado - Pagador nao consta no cadastro de autorizante"},
    {70, "70-Debito nao agendado - Cedente nao autorizado pelo pagador"},
    {71, "71-Debito nao agendado - Cedente nao participa de debito automatico"},
    {72, "72-Debito nao agendado - Codigo de moeda diferente de R$"},
    {73, "73-Debito nao agendado - Data de vencimento invalida"},
    {74, "74-Debito nao agendado - Conforme seu pedido titulo nao registrado"},
    {75, "75-Debito nao agendado - Tipo de numero de inscricao de debitado invalido"},
};

constexpr CodigoTexto kMotivosComandoRecusado[] = {
    {1, "01-Código do Banco inválido"},
    {2, "02-Código do registro detalhe inválido"},
    {4, "04-Código de ocorrência não permitido para a carteira"},
    {5, "05-Código de ocorrência não numérico"},
    {7, "07-Agência/Conta/dígito inválidos"},
    {8, "08-Nosso número inválido"},
    {10, "10-Carteira inválida"},
    {15, "15-Características da cobrança incompatíveis"},
    {16, "16-Data de vencimento inválida"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {18, "18-Vencimento fora do prazo de operação"},
    {20, "20-Valor do título inválido"},
    {21, "21-Espécie do Título inválida"},
    {22, "22-Espécie não permitida para a carteira"},
    {24, "24-Data de emissão inválida"},
    {28, "28-Código de desconto via Telebradesco inválido"},
    {29, "29-Valor do desconto maior/igual ao valor do Título"},
    {30, "30-Desconto a conceder não confere"},
    {31, "31-Concessão de desconto - Já existe desconto anterior"},
    {33, "33-Valor do abatimento inválido"},
    {34, "34-Valor do abatimento maior/igual ao valor do Título"},
    {36, "36-Concessão abatimento - Já existe abatimento anterior"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido de protesto não permitido para o Título"},
    {40, "40-Título com ordem de protesto emitido"},
    {41, "41-Pedido cancelamento/sustação para Título sem instrução de protesto"},
    {42, "42-Código para baixa/devolução inválido"},
    {45, "45-Nome do Pagador não informado"},
    {46, "46-Tipo/número de inscrição do Pagador inválidos"},
    {47, "47-Endereço do Pagador não informado"},
    {48, "48-CEP Inválido"},
    {50, "50-CEP referente a um Banco correspondente"},
    {53, "53-Tipo de inscrição do Beneficiário Final inválidos"},
    {60, "60-Movimento para Título não cadastrado"},
    {85, "85-Título com pagamento vinculado"},
    {86, "86-Seu número inválido"},
    {94, "94-Título Penhorado – Instrução Não Liberada pela Agência"},
    {97, "97-Instrução não permitida título negativado"},
    {98, "98-Inclusão Bloqueada face a determinação Judicial"},
    {99, "99-Telefone beneficiário não informado / inconsistente"},
};

constexpr CodigoTexto kMotivosAlteracaoOutrosDadosRejeitada[] = {
    {1, "01-Código do Banco inválido"},
    {4, "04-Código de ocorrência não permitido para a carteira"},
    {5, "05-Código da ocorrência não numérico"},
    {8, "08-Nosso número inválido"},
    {15, "15-Característica da cobrança incompatível"},
    {16, "16-Data de vencimento inválido"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {18, "18-Vencimento fora do prazo de operação"},
    {24, "24-Data de emissão Inválida"},
    {26, "26-Código de juros de mora inválido"},
    {27, "27-Valor/taxa de juros de mora inválido"},
    {28, "28-Código de desconto inválido"},
    {29, "29-Valor do desconto maior/igual ao valor do Título"},
    {30, "30-Desconto a conceder não confere"},
    {31, "31-Concessão de desconto já existente ( Desconto anterior )"},
    {32, "32-Valor do IOF inválido"},
    {33, "33-Valor do abatimento inválido"},
    {34, "34-Valor do abatimento maior/igual ao valor do Título"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido de protesto não permitido para o Título"},
    {40, "40-Título com ordem de protesto emitido"},
    {42, "42-Código para baixa/devolução inválido"},
    {46, "46-Tipo/número de inscrição do pagador inválidos"},
    {48, "48-Cep Inválido"},
    {53, "53-Tipo/Número de inscrição do beneficiário final inválidos"},
    {54, "54-Beneficiário Final não informado"},
    {57, "57-Código da multa inválido"},
    {58, "58-Data da multa inválida"},
    {60, "60-Movimento para Título não cadastrado"},
    {79, "79-Data de Juros de mora Inválida"},
    {80, "80-Data do desconto inválida"},
    {85, "85-Título com Pagamento Vinculado."},
    {88, "88-E-mail Pagador não lido no prazo 5 dias"},
    {91, "91-E-mail Pagador não recebido"},
};

constexpr CodigoTexto kMotivosBaixaRejeitada[] = {
    {4, "04-Codigo de ocorrencia nao permitido para a carteira"},
    {7, "07-Agencia/Conta/Digito invalidos"},
    {8, "08-Nosso numero invalido"},
    {10, "10-Carteira invalida"},
    {15, "15-Carteira/Agencia/Conta/Nosso Numero invalidos"},
    {40, "40-Titulo com ordem de protesto emitido"},
    {42, "42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {60, "60-Movimento para titulo nao cadastrado"},
    {77, "70-Transferencia para desconto nao permitido para a carteira"},
    {85, "85-Titulo com pagamento vinculado"},
};

constexpr CodigoTexto kMotivosBaixadoViaArquivo[] = {
    {0, "00-Ocorrencia aceita"},
    {10, "10-Baixa comandada pelo cliente"},
};

constexpr CodigoTexto kMotivosLiquidado[] = {
    {0, "00-Titulo pago com dinheiro"},
    {15, "15-Titulo pago com cheque"},
    {42, "42-Rateio não efetuado"},
};

constexpr CodigoTexto kMotivosOcorrenciasDoSacado[] = {
    {78, "78-Pagador alega que faturamento e indevido"},
    {116, "116-Pagador aceita/reconhece o faturamento"},
};

constexpr CodigoTexto kMotivosDesagendamentoDebitoAutomatico[] = {
    {81, "81-Tentativas esgotadas, baixado"},
    {82, "82-Tentativas esgotadas, pendente"},
    {83, "83-Cancelado pelo Pagador e Mantido Pendente, conforme negociação"},
    {84, "84-Cancelado pelo Pagador e baixado, conforme negociação"},
};

constexpr CodigoTexto kMotivosDebitoTarifas[] = {
    {2, "02-Tarifa de permanência título cadastrado"},
    {3, "03-Tarifa de sustação/Excl Negativação"},
    {4, "04-Tarifa de protesto/Incl Negativação"},
    {5, "05-Tarifa de outras instrucoes"},
    {6, "06-Tarifa de outras ocorrências"},
    {8, "08-Custas de protesto"},
    {12, "12-Tarifa de registro"},
    {13, "13-Tarifa titulo pago no Bradesco"},
    {14, "14-Tarifa titulo pago compensacao"},
    {15, "15-Tarifa título baixado não pago"},
    {16, "16-Tarifa alteracao de vencimento"},
    {17, "17-Tarifa concessão abatimento"},
    {18, "18-Tarifa cancelamento de abatimento"},
    {19, "19-Tarifa concessão desconto"},
    {20, "20-Tarifa cancelamento desconto"},
    {21, "21-Tarifa título pago cics"},
    {22, "22-Tarifa título pago Internet"},
    {23, "23-Tarifa título pago term. gerencial serviços"},
    {24, "24-Tarifa título pago Pág-Contas"},
    {25, "25-Tarifa título pago Fone Fácil"},
    {26, "26-Tarifa título Déb. Postagem"},
    {27, "27-Tarifa impressão de títulos pendentes"},
    {28, "28-Tarifa título pago BDN"},
    {29, "29-Tarifa título pago Term. Multi Funcao"},
    {30, "30-Impressão de títulos baixados"},
    {31, "31-Impressão de títulos pagos"},
    {32, "32-Tarifa título pago Pagfor"},
    {33, "33-Tarifa reg/pgto – guichê caixa"},
    {34, "34-Tarifa título pago retaguarda"},
    {35, "35-Tarifa título pago Subcentro"},
    {36, "36-Tarifa título pago Cartao de Credito"},
    {37, "37-Tarifa título pago Comp Eletrônica"},
    {38, "38-Tarifa título Baix. Pg. Cartorio"},
    {39, "39-Tarifa título baixado acerto BCO"},
    {40, "40-Baixa registro em duplicidade"},
    {41, "41-Tarifa título baixado decurso prazo"},
    {42, "42-Tarifa título baixado Judicialmente"},
    {43, "43-Tarifa título baixado via remessa"},
    {44, "44-Tarifa título baixado rastreamento"},
    {45, "45-Tarifa título baixado conf. Pedido"},
    {46, "46-Tarifa título baixado protestado"},
    {47, "47-Tarifa título baixado p/ devolucao"},
    {48, "48-Tarifa título baixado franco pagto"},
    {49, "49-Tarifa título baixado SUST/RET/CARTÓRIO"},
    {50, "50-Tarifa título baixado SUS/SEM/REM/CARTÓRIO"},
    {51, "51-Tarifa título transferido desconto"},
    {52, "52-Cobrado baixa manual"},
    {53, "53-Baixa por acerto cliente"},
    {54, "54-Tarifa baixa por contabilidade"},
    {55, "55-Tarifa tentativa cons deb aut"},
    {56, "56-Consulta informações via internet"},
    {57, "57-Arquivo retorno via internet"},
    {58, "58-Tarifa emissão Papeleta"},
    {59, "59-Tarifa fornec papeleta semi preenchida"},
    {60, "60-Acondicionador de papeletas (RPB)S"},
    {61, "61-Acond. De papelatas (RPB)s PERSONAL"},
    {62, "62-Papeleta formulário branco"},
    {63, "63-Formulário A4 serrilhado"},
    {64, "64-Fornecimento de softwares transmiss"},
    {65, "65-Fornecimento de softwares consulta"},
    {66, "66-Fornecimento Micro Completo"},
    {67, "67-Fornecimento MODEN"},
    {68, "68-Fornecimento de máquina FAX"},
    {69, "69-Fornecimento de maquinas oticas"},
    {70, "70-Fornecimento de Impressoras"},
    {71, "71-Reativação de título"},
    {72, "72-Alteração de produto negociado"},
    {73, "73-Tarifa emissao de contra recibo"},
    {74, "74-Tarifa emissao 2ª via papeleta"},
    {75, "75-Tarifa regravação arquivo retorno"},
    {76, "76-Arq. Títulos a vencer mensal"},
    {77, "77-Listagem auxiliar de crédito"},
    {78, "78-Tarifa cadastro cartela instrução permanente"},
    {79, "79-Canalização de Crédito"},
    {80, "80-Cadastro de Mensagem Fixa"},
    {81, "81-Tarifa reapresentação automática título"},
    {82, "82-Tarifa registro título déb. Automático"},
    {83, "83-Tarifa Rateio de Crédito"},
    {84, "84-Emissão papeleta sem valor"},
    {85, "85-Sem uso"},
    {86, "86-Cadastro de reembolso de diferença"},
    {87, "87-Relatório fluxo de pagto"},
    {88, "88-Emissão Extrato mov. Carteira"},
    {89, "89-Mensagem campo local de pagto"},
    {90, "90-Cadastro Concessionária serv. Publ."},
    {91, "91-Classif. Extrato Conta Corrente"},
    {92, "92-Contabilidade especial"},
    {93, "93-Realimentação pagto"},
    {94, "94-Repasse de Créditos"},
    {95, "95-Tarifa reg. pagto Banco Postal"},
    {96, "96-Tarifa reg. Pagto outras mídias"},
    {97, "97-Tarifa Reg/Pagto – Net Empresa"},
    {98, "98-Tarifa título pago vencido"},
    {99, "99-TR Tít. Baixado por decurso prazo"},
    {100, "100-Arquivo Retorno Antecipado"},
    {101, "101-Arq retorno Hora/Hora"},
    {102, "102-TR. Agendamento Déb Aut"},
    {103, "103-TR. Tentativa cons Déb Aut"},
    {104, "104-TR Crédito on-line"},
    {105, "105-TR. Agendamento rat. Crédito"},
    {106, "106-TR Emissão aviso rateio"},
    {107, "107-Extrato de protesto"},
};

// BOCOM BBM's own reason tables; the kinds it words as Bradesco does read the shared table.
constexpr MotivosDoTipo kMotivos[] = {
    {toRetornoRegistroConfirmado, kMotivosRegistroConfirmado},
    {toRetornoRegistroRecusado, kMotivosRegistroRecusado},
    {toRetornoComandoRecusado, kMotivosComandoRecusado},
    {toRetornoAlteracaoOutrosDadosRejeitada, kMotivosAlteracaoOutrosDadosRejeitada},
    {toRetornoBaixaRejeitada, kMotivosBaixaRejeitada},
    {toRetornoBaixadoViaArquivo, kMotivosBaixadoViaArquivo},
    {toRetornoLiquidado, kMotivosLiquidado},
    {toRetornoOcorrenciasDoSacado, kMotivosOcorrenciasDoSacado},
    {toRetornoDesagendamentoDebitoAutomatico, kMotivosDesagendamentoDebitoAutomatico},
    {toRetornoDebitoTarifas, kMotivosDebitoTarifas},
};
constexpr CodigoTipo<TFxTipoOcorrencia> kRemessa[] = {
    {2, toRemessaBaixar},
    {3, toRemessaProtestoFinsFalimentares},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarControleParticipante},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {18, toRemessaCancelarInstrucaoProtestoBaixa},
    {19, toRemessaCancelarInstrucaoProtesto},
    {20, toRemessaAlterarValorTitulo},
    {23, toRemessaTransferenciaCarteira},
    {24, toRemessaDevTransferenciaCarteira},
    {31, toRemessaOutrasOcorrencias},
};

QString Especie(const QString& especieDoc) {
    static const struct {
        const char* sigla;
        const char* codigo;
    } kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"},  {"REC", "05"},
                     {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"BDP", "32"}, {"OU", "99"}};
    const QString especie = especieDoc.trimmed();
    for (const auto& e : kEspecies) {
        if (especie.compare(QLatin1String(e.sigla), Qt::CaseInsensitive) == 0) {
            return QLatin1String(e.codigo);
        }
    }
    if (especie.size() != 2) {
        throw EFxBoleto(QStringLiteral("O campo espécie do título (posições 148 a 149) não tem "
                                       "código para \"%1\".")
                            .arg(especie));
    }
    return especie;
}

std::int64_t Inteiro(const QString& texto) {
    return static_cast<std::int64_t>(SomenteNumeros(texto).toLongLong());
}

}  // namespace

TFxBancoBocomBBM::TFxBancoBocomBBM(TFxBanco* AOwner) : TFxBancoBradesco(AOwner) {
    fpNumeroCorrespondente = 107;
    fpNumero = 237;
    fpDensidadeGravacao = QStringLiteral("01600000");
    fpOrientacoesBanco.clear();
    fpOrientacoesBanco.append(QStringLiteral(
        "Crédito cedido ao BANCO BOCOM BBM S/A. Pagamento somente por este boleto."));
}

void RegistrarLayoutBocomBBM() {
    RegistrarLayout(cobBancoBocomBBM,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoBocomBBM>(dono); });
}

TFxNossoNumeroRemessa TFxBancoBocomBBM::NossoNumeroRemessa(const TFxTitulo& titulo) {
    TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
    if (SomenteNumeros(nn.NossoNumero).toLongLong() == 0) {
        nn.NossoNumero = QString(11, QChar('0'));
        nn.Digito = QStringLiteral("0");
    }
    return nn;
}

QString TFxBancoBocomBBM::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.Carteira() + QChar('/') + titulo.NossoNumero() + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

void TFxBancoBocomBBM::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    ReiniciarContadores();
    TFxBoleto& boleto = FxBoleto();
    const TFxCedente& c = Cedente();
    QString nome = c.Nome;
    if (boleto.ListadeBoletos.Count() > 0 &&
        !boleto.ListadeBoletos[0].Sacado.SacadoAvalista.NomeAvalista.isEmpty()) {
        nome = boleto.ListadeBoletos[0].Sacado.SacadoAvalista.NomeAvalista;
    }
    const TDateTime data = boleto.DataArquivo > 0
                               ? boleto.DataArquivo
                               : platform::base::DateTimeToTDateTime(boleto.Agora());
    using enum TipoCampoCnab;
    remessa.append(Registro(400, QStringLiteral("header CNAB 400"))
                       .Montar({
                           {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
                           {12, 15, Alfa, QStringLiteral("COBRANCA"), "serviço"},
                           {27, 20, Num, SomenteNumeros(c.CodigoCedente), "código da empresa"},
                           {47, 30, Alfa, nome, "nome da empresa"},
                           {77, 3, Fixo, "237", "banco"},
                           {80, 15, Alfa, fpNome, "nome do banco"},
                           {95, 6, Data6, data, "data de gravação"},
                           {101, 8, Brancos},
                           {109, 2, Fixo, fpCodParametroMovimento.rightJustified(2, QChar(' ')),
                            "parâmetro de movimento"},
                           {111, 7, Num, numeroRemessa, "número da remessa"},
                           {118, 277, Brancos},
                           {395, 6, Fixo, "000001", "sequencial do registro"},
                       }));
}

void TFxBancoBocomBBM::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    const TFxNossoNumeroRemessa nn = NossoNumeroRemessa(titulo);
    const TDateTime desde2000 = platform::base::DateToTDateTime(QDate(2000, 1, 1));
    const QString seuNumero =
        titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero;
    const QString documento =
        titulo.NumeroDocumento.isEmpty() ? titulo.SeuNumero : titulo.NumeroDocumento;
    QString chave;
    if (!titulo.ListaDadosNFe.empty()) {
        chave = titulo.ListaDadosNFe.front().ChaveNFe.trimmed();
        if (chave.size() != 44 || SomenteNumeros(chave) != chave) {
            throw EFxBoleto(QStringLiteral("O campo chave da NF-e (posições 401 a 444) pede os 44 "
                                           "dígitos da chave e recebeu: %1")
                                .arg(chave));
        }
    }
    using enum TipoCampoCnab;
    remessa.append(
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 20, Zeros},
                {22, 3, Num, Inteiro(titulo.Carteira()), "carteira"},
                {25, 5, Num, Inteiro(c.Agencia()), "agência"},
                {30, 7, Num, Inteiro(c.Conta()), "conta"},
                {37, 1, Num, c.ContaDigito.trimmed(), "dígito da conta"},
                {38, 25, Alfa, seuNumero, "seu número"},
                {63, 3, Fixo, "237", "banco"},
                {66, 1, Fixo, titulo.PercentualMulta > 0 ? "2" : "0", "código da multa"},
                {67, 4, Num,
                 static_cast<std::int64_t>(std::llround(CalcularPercentualMulta(titulo) * 100)),
                 "percentual da multa (posições 67 a 70)"},
                {71, 11, Num, nn.NossoNumero, "nosso número"},
                {82, 1, Fixo, nn.Digito.left(1), "dígito do nosso número"},
                {83, 10, Valor, titulo.ValorDescontoAntDia, "desconto por dia"},
                {93, 1, Fixo, titulo.CarteiraEnvio == tceCedente ? "2" : "1", "emissão"},
                {94, 1, Fixo, "N", "débito automático"},
                {95, 14, Brancos},
                {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
                 "código de ocorrência"},
                {111, 10, Alfa, documento, "número do documento"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 8, Zeros},
                {148, 2, Fixo, Especie(titulo.EspecieDoc), "espécie"},
                {150, 1, Fixo, "N", "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 4, Fixo, MontarInstrucoesProtesto400(titulo), "instruções"},
                {161, 13, Fixo,
                 CampoEscalado(titulo.ValorMoraJuros, 2, 13, "juros de mora (posições 161 a 173)"),
                 "juros de mora"},
                {174, 6, Data6, titulo.DataDesconto >= desde2000 ? titulo.DataDesconto : 0,
                 "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
                {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo do pagador"},
                {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do pagador"},
                {235, 40, Alfa, sacado.NomeSacado, "nome do pagador"},
                {275, 40, Alfa,
                 sacado.Logradouro + QChar(' ') + sacado.Numero + QChar(' ') + sacado.Complemento +
                     QChar(' ') + sacado.Bairro,
                 "endereço do pagador"},
                {315, 12, Alfa, sacado.Mensagem, "mensagem do pagador"},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do pagador (posições 327 a 334)"},
                {335, 15, Inscricao, avalista.CNPJCPF, "CNPJ/CPF do sacador/avalista"},
                {350, 2, Brancos},
                {352, 43, Alfa, avalista.NomeAvalista, "sacador/avalista"},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }) +
        chave);
    const QString mensagem = MontaInstrucoesCNAB400(titulo, static_cast<int>(remessa.size()));
    if (!mensagem.isEmpty()) {
        remessa.append(mensagem);
    }
    if (!avalista.NomeAvalista.isEmpty()) {
        remessa.append(
            Registro(400, QStringLiteral("de endereço do sacador/avalista (tipo 7)"))
                .Montar({
                    {1, 1, Fixo, "7", "tipo de registro"},
                    {2, 45, Alfa,
                     (avalista.Logradouro + QChar(' ') + avalista.Numero + QChar(' ') +
                      avalista.Bairro)
                         .trimmed(),
                     "endereço do sacador/avalista"},
                    {47, 8, Num, SomenteNumeros(avalista.CEP),
                     "CEP do sacador/avalista (posições 47 a 54)"},
                    {55, 20, Alfa, avalista.Cidade, "cidade do sacador/avalista"},
                    {75, 2, Alfa, avalista.UF, "UF do sacador/avalista"},
                    {77, 290, Brancos},
                    {367, 3, Num, Inteiro(titulo.Carteira()), "carteira"},
                    {370, 5, Num, Inteiro(c.Agencia()), "agência"},
                    {375, 7, Num, Inteiro(c.Conta()), "conta"},
                    {382, 1, Alfa, c.ContaDigito.left(1), "dígito da conta"},
                    {383, 11, Num, nn.NossoNumero, "nosso número"},
                    {394, 1, Alfa, nn.Digito.left(1), "dígito do nosso número"},
                    {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
                }));
    }
}

// Record "2": message lines 1 to 4 (the detail has no place for the first), the second and
// third discounts and the title's identification.
QString TFxBancoBocomBBM::MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) {
    const QStringList& m = titulo.Mensagem;
    if (m.isEmpty()) {
        return QString();
    }
    const TFxCedente& c = Cedente();
    const TFxNossoNumeroRemessa nn = NossoNumeroRemessa(titulo);
    using enum TipoCampoCnab;
    return Registro(400, QStringLiteral("de mensagens (tipo 2)"))
        .Montar({
            {1, 1, Fixo, "2", "tipo de registro"},
            {2, 80, Alfa, m.value(0), "mensagem 1"},
            {82, 80, Alfa, m.value(1), "mensagem 2"},
            {162, 80, Alfa, m.value(2), "mensagem 3"},
            {242, 80, Alfa, m.value(3), "mensagem 4"},
            {322, 6, Data6, titulo.DataDesconto2, "data do desconto 2"},
            {328, 13, Valor, titulo.ValorDesconto2, "valor do desconto 2"},
            {341, 6, Data6, titulo.DataDesconto3, "data do desconto 3"},
            {347, 13, Valor, titulo.ValorDesconto3, "valor do desconto 3"},
            {360, 7, Brancos},
            {367, 3, Num, Inteiro(titulo.Carteira()), "carteira"},
            {370, 5, Num, Inteiro(c.Agencia()), "agência"},
            {375, 7, Num, Inteiro(c.Conta()), "conta"},
            {382, 1, Alfa, c.ContaDigito.left(1), "dígito da conta"},
            {383, 11, Num, nn.NossoNumero, "nosso número"},
            {394, 1, Fixo, nn.Digito.left(1), "dígito do nosso número"},
            {395, 6, Num, nRegistro + 1, "sequencial do registro"},
        });
}

QString TFxBancoBocomBBM::GerarRegistroHeader240(int) {
    throw EFxBoleto(kNaoPermitido);
}

QString TFxBancoBocomBBM::GerarRegistroTransacao240(TFxTitulo&) {
    throw EFxBoleto(kNaoPermitido);
}

QString TFxBancoBocomBBM::GerarRegistroTrailler240(const QStringList&) {
    throw EFxBoleto(kNaoPermitido);
}

void TFxBancoBocomBBM::LerRetorno240(const QStringList&) {
    throw EFxBoleto(kNaoPermitido);
}

// Bradesco's reader under 107 and "BoComBBM"; 237 and "BRADESCO" again afterwards, also on a
// failure.
void TFxBancoBocomBBM::LerRetorno400(const QStringList& retorno) {
    struct Restaura {
        int& numero;
        QString& nome;
        int numeroAntes;
        QString nomeAntes;
        ~Restaura() {
            numero = numeroAntes;
            nome = nomeAntes;
        }
    } restaura{fpNumero, fpNome, fpNumero, fpNome};
    fpNumero = 107;
    fpNome = QStringLiteral("BoComBBM");
    TFxBancoBradesco::LerRetorno400(retorno);
}

TFxTipoOcorrencia TFxBancoBocomBBM::CodOcorrenciaToTipo(int codOcorrencia) {
    for (const Ocorrencia& o : kOcorrencias) {
        if (o.codigo == codOcorrencia) {
            return o.tipo;
        }
    }
    return toRetornoOutrasOcorrencias;
}

QString TFxBancoBocomBBM::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    for (const Ocorrencia& o : kOcorrencias) {
        if (o.tipo == tipo) {
            return CodigoDoisDigitos(o.codigo);
        }
    }
    return QString();
}

QString TFxBancoBocomBBM::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras ocorrências");
    }
    for (const Ocorrencia& o : kOcorrencias) {
        if (o.tipo == tipo) {
            return QString::fromUtf8(o.texto);
        }
    }
    return QString();
}

QString TFxBancoBocomBBM::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                       const QString& codMotivo) {
    const int codigo = CodigoNumerico(codMotivo, 999);
    switch (tipo) {
        case toRetornoBaixadoInstAgencia:
        case toRetornoLiquidadoAposBaixaOuNaoRegistro:
        case toRetornoLiquidadoEmCartorio:
        case toRetornoEntradaRejeitaCEPIrregular:
            if (const QString texto = TextoDoCodigo({MotivosBradesco400(tipo)}, codigo);
                !texto.isEmpty()) {
                return texto;
            }
            return codMotivo + QStringLiteral(" - Outros Motivos");
        default:
            break;
    }
    for (const MotivosDoTipo& m : kMotivos) {
        if (m.tipo == tipo) {
            const QString texto = TextoDoCodigo({m.motivos}, codigo);
            if (!texto.isEmpty()) {
                return texto;
            }
            break;
        }
    }
    return codMotivo + QStringLiteral(" - Outros Motivos");
}

TFxTipoOcorrencia TFxBancoBocomBBM::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    switch (codOcorrencia) {
        case 20:
            return toRemessaRegistrar;
        case 22:
            return toRemessaTransfCessaoCreditoIDProd10;
        case 68:
            return toRemessaAcertarRateioCredito;
        case 69:
            return toRemessaCancelarRateioCredito;
        default:
            return TipoDoCodigo<TFxTipoOcorrencia>({kRemessa}, codOcorrencia)
                .value_or(toRemessaRegistrar);
    }
}

QString TFxBancoBocomBBM::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>({kRemessa}, tipo).value_or(1));
}

}  // namespace banking
