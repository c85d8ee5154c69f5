// Cresol SC/RS layout: Bradesco's identity, nosso número and its digit, barcode, printed fields,
// the CNAB 400 remittance (detail and message record) and return. The code tables are in
// fx_banco_cresol_scrs_codigos.cpp.
#include "banking/cresol/core/fx_banco_cresol_scrs.h"

#include <algorithm>
#include <iterator>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// A number read from the file that must be one: a damaged code stops the reading.
int CodigoEstrito(const LinhaRetorno& linha, int pos, int len, const char* campo) {
    const QString texto = linha.Copiar(pos, len);
    if (texto.trimmed().isEmpty()) {
        return 0;
    }
    const int codigo = CodigoNumerico(texto, -1);
    if (codigo < 0) {
        linha.Falhar(pos, len, QString::fromUtf8(campo));
    }
    return codigo;
}

// The digits of a beneficiary number without the zeros in front, so that a field holds it
// zero-filled; too many digits are refused naming the field.
QString Digitos(const QString& valor) {
    return SemZerosAEsquerda(SomenteNumeros(valor));
}

}  // namespace

TFxBancoCresolSCRS::TFxBancoCresolSCRS(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    fpDigito = 2;
    fpNome = QStringLiteral("Bradesco");
    fpNumero = 237;
    fpNumeroCorrespondente = 133;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 5;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

void RegistrarLayoutCresolSCRS() {
    RegistrarLayout(cobBancoCresolSCRS,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoCresolSCRS>(dono); });
}

QString TFxBancoCresolSCRS::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    const QString carteira = titulo.Carteira().trimmed();
    if (SomenteNumeros(carteira) != carteira) {
        throw EFxBoleto(
            QStringLiteral("O campo carteira aceita apenas dígitos: %1").arg(titulo.Carteira()));
    }
    fpModulo.CalculoPadrao();
    fpModulo.MultFim = 7;
    fpModulo.Docto = carteira + titulo.NossoNumero();
    fpModulo.Calcular();
    const int r = fpModulo.ModuloFinal;
    if (r == 1) {
        return QStringLiteral("P");
    }
    return r == 0 ? QStringLiteral("0") : QString::number(11 - r);
}

QString TFxBancoCresolSCRS::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.Carteira() + QChar('/') + titulo.NossoNumero() + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

QString TFxBancoCresolSCRS::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return CampoNumerico(CodigoNumerico(SomenteNumeros(c.Agencia()), 0), 4, "agência") +
           QChar('-') + c.AgenciaDigito + QChar('/') + c.Conta() + QChar('-') + c.ContaDigito;
}

QString TFxBancoCresolSCRS::MontarCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const QString conta = SomenteNumeros(c.Conta()).right(7);
    const QString texto =
        CampoNumerico(fpNumero, 3, "banco") + QChar('9') +
        MontarFatorVencimento(titulo.Vencimento()) +
        CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
        CampoNumerico(Digitos(c.Agencia()), 4, "agência do código de barras") +
        CampoNumerico(titulo.Carteira().trimmed(), 2, "carteira do código de barras") +
        CampoNumerico(titulo.NossoNumero(), 11, "nosso número do código de barras") +
        CampoNumerico(conta, 7, "conta do código de barras") + QChar('0');
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

TFxNossoNumeroRemessa TFxBancoCresolSCRS::MontarNossoNumeroRemessa(const TFxTitulo& titulo) {
    const QString digitos = SomenteNumeros(titulo.NossoNumero());
    if (Cedente().ResponEmissao == tbBancoEmite && digitos.toLongLong() == 0) {
        return {QString(11, QChar('0')), QStringLiteral("0")};
    }
    // The beneficiary issues the slip: the number is its own, never left open (a title holds
    // an unset number as zeros).
    if (digitos.toLongLong() == 0) {
        throw EFxBoleto(
            QStringLiteral("O campo nosso número (posições 71 a 81) deve ser "
                           "informado quando o beneficiário emite o boleto."));
    }
    return {CampoNumerico(titulo.NossoNumero(), 11, "nosso número (posições 71 a 81)"),
            CalcularDigitoVerificador(titulo)};
}

QString TFxBancoCresolSCRS::DefineEspecieDoc(const TFxTitulo& titulo) {
    struct Especie {
        const char* sigla;
        const char* codigo;
    };
    static const Especie kEspecies[] = {
        {"CH", "01"},  {"DM", "02"}, {"DS", "04"}, {"DR", "06"}, {"LC", "07"},
        {"NP", "12"},  {"RC", "17"}, {"ND", "19"}, {"WR", "26"}, {"DE", "27"},
        {"DAM", "28"}, {"DU", "29"}, {"EC", "30"}, {"OU", "99"},
    };
    const QString especie = titulo.EspecieDoc.trimmed();
    for (const Especie& e : kEspecies) {
        if (especie == QLatin1String(e.sigla)) {
            return QString::fromLatin1(e.codigo);
        }
    }
    // Another species goes as its own two characters; a longer one is not cut into another.
    if (especie.size() != 2) {
        throw EFxBoleto(QStringLiteral("O campo espécie do documento (posições 148 e 149) não "
                                       "aceita a espécie %1.")
                            .arg(titulo.EspecieDoc));
    }
    return especie;
}

QString TFxBancoCresolSCRS::Movimento400(TFxTipoOcorrencia tipo) {
    switch (tipo) {
        case toRemessaBaixar:
            return QStringLiteral("02");
        case toRemessaProtestoFinsFalimentares:
            return QStringLiteral("03");
        case toRemessaConcederAbatimento:
            return QStringLiteral("04");
        case toRemessaCancelarAbatimento:
            return QStringLiteral("05");
        case toRemessaAlterarVencimento:
            return QStringLiteral("06");
        case toRemessaAlterarControleParticipante:
            return QStringLiteral("07");
        case toRemessaAlterarNumeroControle:
            return QStringLiteral("08");
        case toRemessaProtestar:
            return QStringLiteral("09");
        case toRemessaCancelarInstrucaoProtestoBaixa:
            return QStringLiteral("10");
        case toRemessaCancelarInstrucaoProtesto:
            return QStringLiteral("11");
        case toRemessaAlterarValorTitulo:
            return QStringLiteral("20");
        case toRemessaTransferenciaCarteira:
            return QStringLiteral("23");
        case toRemessaDevTransferenciaCarteira:
            return QStringLiteral("24");
        case toRemessaOutrasOcorrencias:
            return QStringLiteral("31");
        default:
            return QStringLiteral("01");
    }
}

void TFxBancoCresolSCRS::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    remessa.append(Registro(400, QStringLiteral("header CNAB 400"))
                       .Montar({
                           {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
                           {12, 15, Alfa, QStringLiteral("COBRANCA"), "serviço"},
                           {27, 20, Num, c.Convenio.trimmed(), "código da empresa"},
                           // Left-aligned, as every text field of the bank's header.
                           {47, 30, Alfa, c.Nome, "nome da empresa"},
                           {77, 3, Num, fpNumero, "número do banco"},
                           {80, 15, Alfa, fpNome, "nome do banco"},
                           {95, 6, Data6, platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
                            "data de gravação"},
                           {101, 10, Brancos},
                           {111, 7, Num, numeroRemessa, "número da remessa"},
                           {118, 277, Brancos},
                           {395, 6, Fixo, "000001", "sequencial do registro"},
                       }));
}

void TFxBancoCresolSCRS::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
    const QString carteira = titulo.Carteira().trimmed();
    if (SomenteNumeros(carteira) != carteira) {
        throw EFxBoleto(
            QStringLiteral("O campo carteira (posições 22 a 24) aceita apenas dígitos: %1")
                .arg(titulo.Carteira()));
    }
    const QString carteiraCampo = CampoNumerico(SemZerosAEsquerda(carteira), 3, "carteira");
    const QString agencia = CampoNumerico(Digitos(c.Agencia()), 5, "agência");
    const QString conta = CampoNumerico(Digitos(c.Conta()), 7, "conta");
    // The fine field holds a rate: a fixed amount goes as its share of the document.
    const bool multa = titulo.PercentualMulta > 0;
    const TDateTime dataDesconto =
        titulo.DataDesconto >= platform::base::DateToTDateTime(QDate(2000, 1, 1))
            ? titulo.DataDesconto
            : TDateTime(0);

    using enum TipoCampoCnab;
    remessa.append(
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 19, Brancos},
                {21, 1, Fixo, "0", "zero"},
                {22, 3, Fixo, carteiraCampo, "carteira"},
                {25, 5, Fixo, agencia, "agência"},
                {30, 7, Fixo, conta, "conta"},
                {37, 1, Alfa, c.ContaDigito.trimmed(), "dígito da conta"},
                {38, 25, Alfa, titulo.SeuNumero, "seu número"},
                // The bank to debit: zeros, no automatic debit (a number, never blanks).
                {63, 3, Zeros},
                {66, 1, Fixo, multa ? "2" : "0", "código da multa"},
                {67, 4, Fixo,
                 layout::Escalado(multa ? PercentualMultaSobreDocumento(titulo) : 0, 4,
                                  "percentual de multa"),
                 "percentual de multa"},
                {71, 11, Fixo, nn.NossoNumero, "nosso número"},
                {82, 1, Fixo, nn.Digito, "dígito do nosso número"},
                {83, 10, Zeros},  // bonus discount per day
                {93, 1, Fixo, titulo.CarteiraEnvio == tceCedente ? "2" : "1", "emissão do boleto"},
                {94, 12, Brancos},
                {106, 1, Fixo, "2", "endereçamento do aviso"},
                {107, 2, Brancos},
                {109, 2, Fixo, Movimento400(titulo.OcorrenciaOriginal.Tipo),
                 "código de ocorrência"},
                {111, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 8, Zeros},  // collecting bank and branch: the bank chooses them
                {148, 2, Fixo, DefineEspecieDoc(titulo), "espécie"},
                {150, 1, Fixo, "N", "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 4, Zeros},  // first and second instructions: none
                {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
                 "juros de mora"},
                {174, 6, Data6, dataDesconto, "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
                {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
                {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
                {235, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
                {275, 40, Alfa,
                 sacado.Logradouro + QChar(' ') + sacado.Numero + QChar(' ') + sacado.Bairro +
                     QChar(' ') + sacado.Cidade + QChar(' ') + sacado.UF,
                 "endereço do sacado"},
                {315, 12, Brancos},
                // The CEP is a number: its eight digits zero-filled on the left.
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
                {335, 60, Brancos},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
    // Lines 1 to 4 of the message, so that a message of one line reaches the bank too.
    if (titulo.Mensagem.isEmpty()) {
        return;
    }
    auto mensagem = [&](int i) { return titulo.Mensagem.value(i); };
    remessa.append(
        Registro(400, QStringLiteral("de mensagens (tipo 2)"))
            .Montar({
                {1, 1, Fixo, "2", "tipo de registro"},
                {2, 80, Alfa, mensagem(0), "mensagem 1"},
                {82, 80, Alfa, mensagem(1), "mensagem 2"},
                {162, 80, Alfa, mensagem(2), "mensagem 3"},
                {242, 80, Alfa, mensagem(3), "mensagem 4"},
                {322, 38, Zeros},  // second and third discounts
                {360, 7, Brancos},
                {367, 3, Fixo, carteiraCampo, "carteira"},
                {370, 5, Fixo, agencia, "agência"},
                {375, 7, Fixo, conta, "conta"},
                {382, 1, Alfa, c.ContaDigito.trimmed(), "dígito da conta"},
                {383, 11, Fixo, nn.NossoNumero, "nosso número"},
                {394, 1, Fixo, nn.Digito, "dígito do nosso número"},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
}

QString TFxBancoCresolSCRS::GerarRegistroTransacao240(TFxTitulo&) {
    RecusarRemessa240(QStringLiteral("Cresol SC/RS"));
}

void TFxBancoCresolSCRS::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

void TFxBancoCresolSCRS::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    // A file of a single line has no second line: it reads as blanks.
    const LinhaRetorno primeiro = Linha(retorno, 1);
    if (header.Inteiro(77, 3, -1) != fpNumero) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    const QString codigoEmpresa = header.Aparado(27, 20);
    const QString nome = header.Aparado(47, 30);
    const QString agencia = primeiro.Aparado(25, fpTamanhoAgencia);
    const QString conta = primeiro.Aparado(30, fpTamanhoConta);
    const QString contaDigito = primeiro.Copiar(37, 1);
    const bool cpf = primeiro.Inteiro(2, 2, 0) == 11;
    const QString documento = cpf ? primeiro.Copiar(7, 11) : primeiro.Copiar(4, 14);

    ValidarDadosRetorno(agencia, conta, QString(), false);
    if (!boleto.LeCedenteRetorno &&
        codigoEmpresa != CampoNumerico(SomenteNumeros(c.Convenio), 20, "código da empresa")) {
        throw EFxBoleto(QStringLiteral("Código da Empresa do arquivo inválido"));
    }
    boleto.DataArquivo = header.Inteiro(95, 6, 0) > 0 ? header.Data(95, 2) : TDateTime(0);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(109, 5, 0));
    boleto.DataCreditoLanc = header.Inteiro(380, 6, 0) > 0 ? header.Data(380, 2) : TDateTime(0);
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        try {
            c.SetCNPJCPF(documento);
        } catch (const EFxBoleto&) {
            // A document the validator refuses leaves the beneficiary's number as it was.
        }
        c.Nome = nome;
        c.SetAgencia(agencia);
        c.AgenciaDigito = QStringLiteral("0");
        c.SetConta(conta);
        c.ContaDigito = contaDigito;
    }

    boleto.ListadeBoletos.Clear();
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        if (linha.Copiar(1, 1) != QLatin1String("1")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        const int ocorrencia = CodigoEstrito(linha, 109, 2, "código de ocorrência não numérico");
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo) ||
                         linha.Inteiro(254, 13, 0) != 0);
        t->SetCarteira(linha.Copiar(22, 3));
        t->SeuNumero = linha.Copiar(38, 25);
        const QString nossoNumero = linha.Copiar(71, 11);
        if (SomenteNumeros(nossoNumero) != nossoNumero) {
            linha.Falhar(71, 11, QStringLiteral("nosso número não numérico"));
        }
        t->SetNossoNumero(nossoNumero);
        t->NumeroDocumento = linha.Copiar(117, 10);
        if (ocorrencia == 19) {
            const QString codigo = linha.Copiar(295, 1);
            t->MotivoRejeicaoComando.append(codigo);
            t->DescricaoMotivoRejeicaoComando.append(codigo == QLatin1String("A")
                                                         ? QStringLiteral("A - Aceito")
                                                         : QStringLiteral("D - Desprezado"));
        } else {
            static const int kComMotivo[] = {2, 6, 9, 10, 15, 17};
            const bool sempre = std::find(std::begin(kComMotivo), std::end(kComMotivo),
                                          ocorrencia) != std::end(kComMotivo);
            for (int k = 0; k < 5; ++k) {
                const QString motivo = linha.Copiar(319 + 2 * k, 2);
                const bool zero = motivo == QLatin1String("00");
                if (k == 0 && !sempre && zero) {
                    t->MotivoRejeicaoComando.append(motivo);
                    t->DescricaoMotivoRejeicaoComando.append(QStringLiteral("Sem Motivo"));
                } else if ((k == 0) || (!zero && !motivo.trimmed().isEmpty())) {
                    t->MotivoRejeicaoComando.append(motivo);
                    t->DescricaoMotivoRejeicaoComando.append(
                        CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, motivo));
                }
            }
        }
        LerDatasEValoresDetalhe400(linha, *t);
        t->ValorDespesaCobranca = linha.Valor(176, 13);
        t->ValorOutrasDespesas = linha.Valor(189, 13);
        t->ValorRecebido = linha.Valor(254, 13);
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        if (linha.Inteiro(296, 6, 0) > 0 || linha.Estrita()) {
            t->DataCredito = linha.Data(296, 2);
        }
    }
}

}  // namespace banking
