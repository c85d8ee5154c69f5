// Sisprime layout: identity, nosso número and its digit, barcode, printed fields, the protest
// instruction, the CNAB 400 remittance (detail and message record) and return. The code tables
// are in fx_banco_sisprime_codigos.cpp.
#include "banking/sisprime/core/fx_banco_sisprime.h"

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

bool SoDigitos(const QString& texto) {
    for (QChar ch : texto) {
        if (ch < QChar('0') || ch > QChar('9')) {
            return false;
        }
    }
    return true;
}

// A code of the file that must be a number; blanks read as zero, anything else stops the
// reading naming the line and positions.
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

// The weekdays (Monday to Friday) after `inicio` up to and including `fim`.
int DiasUteis(TDateTime inicio, TDateTime fim) {
    if (inicio <= 0) {
        return 0;
    }
    const QDate de = platform::base::TDateTimeToDate(inicio);
    const QDate ate = platform::base::TDateTimeToDate(fim);
    int dias = 0;
    for (QDate d = de.addDays(1); d <= ate; d = d.addDays(1)) {
        if (d.dayOfWeek() <= 5) {
            ++dias;
        }
    }
    return dias;
}

int DiasCorridos(TDateTime a, TDateTime b) {
    return static_cast<int>(std::abs(static_cast<double>(b) - static_cast<double>(a)) + 1e-9);
}

}  // namespace

TFxBancoSisprime::TFxBancoSisprime(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    fpDigito = 1;
    fpNome = QStringLiteral("SISPRIME");
    fpNumero = 84;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

void RegistrarLayoutSisprime() {
    for (TFxTipoCobranca tipo : {cobBancoSisprime, cobUniprimeNortePR}) {
        RegistrarLayout(tipo,
                        [](TFxBanco* dono) { return std::make_unique<TFxBancoSisprime>(dono); });
    }
}

QString TFxBancoSisprime::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    const QString carteira = titulo.Carteira().trimmed();
    if (!SoDigitos(carteira)) {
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

QString TFxBancoSisprime::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.Carteira() + QChar('/') + titulo.NossoNumero() + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

QString TFxBancoSisprime::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + QChar('-') + c.AgenciaDigito + QChar('/') + c.Conta() + QChar('-') +
           c.ContaDigito;
}

QString TFxBancoSisprime::MontarCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const QString texto =
        CampoNumerico(fpNumero, 3, "banco") + QChar('9') +
        MontarFatorVencimento(titulo.Vencimento()) +
        CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
        CampoNumerico(SomenteNumeros(c.Agencia()), 4, "agência do código de barras") +
        CampoNumerico(titulo.Carteira().trimmed(), 2, "carteira do código de barras") +
        CampoNumerico(titulo.NossoNumero(), 11, "nosso número do código de barras") +
        CampoNumerico(SomenteNumeros(c.Conta()).right(7), 7, "conta do código de barras") +
        QChar('0');
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

TFxNossoNumeroRemessa TFxBancoSisprime::MontarNossoNumeroRemessa(const TFxTitulo& titulo) {
    const QString digitos = SomenteNumeros(titulo.NossoNumero());
    if (digitos.toLongLong() == 0 &&
        (Cedente().ResponEmissao == tbBancoEmite || digitos.isEmpty())) {
        return {QString(11, QChar('0')), QStringLiteral("0")};
    }
    return {CampoNumerico(digitos, 11, "nosso número (posições 71 a 81)"),
            CalcularDigitoVerificador(titulo)};
}

QString TFxBancoSisprime::DefineEspecieDoc(const TFxTitulo& titulo) {
    struct Especie {
        const char* sigla;
        const char* codigo;
    };
    static const Especie kEspecies[] = {
        {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"},     {"REC", "05"},
        {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"Outros", "99"},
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

QString TFxBancoSisprime::MontarInstrucoesProtesto400(const TFxTitulo& titulo) {
    int codigo = CodigoNumerico(titulo.Instrucao1, 0);
    if (codigo == 0) {
        if (titulo.DiasDeProtesto > 0) {
            codigo = titulo.TipoDiasProtesto == diUteis ? 2 : 1;
        } else {
            codigo = titulo.DiasDeNegativacao > 0 ? 7 : 3;
        }
    }
    int dias = 0;
    switch (codigo) {
        case 1:
            dias = DiasCorridos(titulo.Vencimento(), titulo.DataProtesto());
            break;
        case 2:
            dias = DiasUteis(titulo.Vencimento(), titulo.DataProtesto());
            break;
        case 7:
            dias = DiasCorridos(titulo.Vencimento(), titulo.DataNegativacao);
            break;
        case 3:
        case 99:
            break;
        default:
            codigo = 0;
            break;
    }
    if ((codigo == 1 || codigo == 2 || codigo == 7) && (dias < 5 || dias > 55)) {
        throw EFxBoleto(QStringLiteral(
            "O número de dias a protestar / negativar deve ser mínimo 05 a máximo 55 dias"));
    }
    return CampoNumerico(codigo, 2, "código de protesto") + CampoNumerico(dias, 2, "dias");
}

void TFxBancoSisprime::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    remessa.append(Registro(400, QStringLiteral("header CNAB 400"))
                       .Montar({
                           {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
                           {12, 15, Alfa, QStringLiteral("COBRANCA"), "serviço"},
                           {27, 20, Num, c.CodigoCedente.trimmed(), "código da empresa"},
                           {47, 30, Alfa, c.Nome, "nome da empresa"},
                           {77, 3, Num, fpNumero, "número do banco"},
                           {80, 15, Alfa, fpNome, "nome do banco"},
                           {95, 6, Data6, platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
                            "data de gravação"},
                           {101, 8, Brancos},
                           {109, 2, Fixo, "MX", "identificação do sistema"},
                           {111, 7, Num, numeroRemessa, "número da remessa"},
                           {118, 277, Brancos},
                           {395, 6, Fixo, "000001", "sequencial do registro"},
                       }));
}

void TFxBancoSisprime::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const QString carteira = titulo.Carteira().trimmed();
    if (!SoDigitos(carteira)) {
        throw EFxBoleto(
            QStringLiteral("O campo carteira (posições 22 a 24) aceita apenas dígitos: %1")
                .arg(titulo.Carteira()));
    }
    const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
    // The fine field holds a rate: a fixed amount goes as its share of the document.
    const bool multa = titulo.PercentualMulta > 0;
    const TDateTime dataDesconto =
        titulo.DataDesconto >= platform::base::DateToTDateTime(QDate(2000, 1, 1))
            ? titulo.DataDesconto
            : TDateTime(0);
    const QString pessoa = sacado.TipoPessoa == pFisica     ? QStringLiteral("01")
                           : sacado.TipoPessoa == pJuridica ? QStringLiteral("02")
                                                            : QStringLiteral("99");
    const int sequencia = static_cast<int>(remessa.size()) + 1;
    using enum TipoCampoCnab;
    const QString detalhe =
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 19, Brancos},
                {21, 1, Fixo, "0", "zero"},
                {22, 3, Num, SemZerosAEsquerda(carteira), "carteira"},
                {25, 5, Num, SemZerosAEsquerda(SomenteNumeros(c.Agencia())), "agência"},
                {30, 7, Num, SemZerosAEsquerda(SomenteNumeros(c.Conta())), "conta"},
                {37, 1, Alfa, c.ContaDigito.trimmed(), "dígito da conta"},
                {38, 25, Alfa, titulo.SeuNumero, "seu número"},
                {63, 3, Fixo, "084", "banco"},
                {66, 1, Fixo, multa ? "2" : "0", "código da multa"},
                {67, 4, Fixo,
                 layout::Escalado(multa ? PercentualMultaSobreDocumento(titulo) : 0, 4,
                                  "percentual de multa"),
                 "percentual de multa"},
                {71, 11, Fixo, nn.NossoNumero, "nosso número"},
                {82, 1, Fixo, nn.Digito, "dígito do nosso número"},
                {83, 10, Brancos},
                {93, 1, Fixo, titulo.CarteiraEnvio == tceCedente ? "2" : "1", "emissão do boleto"},
                {94, 15, Brancos},
                {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
                 "código de ocorrência"},
                {111, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 8, Brancos},
                {148, 2, Alfa, DefineEspecieDoc(titulo), "espécie"},
                {150, 1, Fixo, "N", "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 4, Fixo, MontarInstrucoesProtesto400(titulo), "instrução de protesto"},
                {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
                 "juros de mora"},
                {174, 6, Data6, dataDesconto, "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, Brancos},
                {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {219, 2, Fixo, pessoa, "tipo de inscrição do sacado"},
                {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
                {235, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
                {275, 40, Alfa,
                 sacado.Logradouro + QChar(' ') + sacado.Numero + QChar(' ') + sacado.Complemento,
                 "endereço do sacado"},
                {315, 12, Brancos},
                // The CEP is a number: its eight digits zero-filled on the left.
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
                {335, 20, Alfa, sacado.Bairro, "bairro do sacado"},
                {355, 38, Alfa, sacado.Cidade, "cidade do sacado"},
                {393, 2, Alfa, sacado.UF, "UF do sacado"},
                {395, 6, Num, sequencia, "sequencial do registro"},
            });
    if (titulo.Mensagem.isEmpty()) {
        remessa.append(detalhe);
        return;
    }
    auto mensagem = [&](int i) { return titulo.Mensagem.value(i); };
    const QString registro2 = Registro(400, QStringLiteral("de mensagens (tipo 2)"))
                                  .Montar({
                                      {1, 1, Fixo, "2", "tipo de registro"},
                                      {2, 80, Alfa, mensagem(0), "mensagem 1"},
                                      {82, 80, Alfa, mensagem(1), "mensagem 2"},
                                      {162, 80, Alfa, mensagem(2), "mensagem 3"},
                                      {242, 80, Alfa, mensagem(3), "mensagem 4"},
                                      {322, 73, Brancos},
                                      {395, 6, Num, sequencia + 1, "sequencial do registro"},
                                  });
    // Both records of the title, or neither.
    remessa.append(detalhe);
    remessa.append(registro2);
}

void TFxBancoSisprime::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

QString TFxBancoSisprime::GerarRegistroHeader240(int) {
    RecusarRemessa240(fpNome);
}

QString TFxBancoSisprime::GerarRegistroTransacao240(TFxTitulo&) {
    RecusarRemessa240(fpNome);
}

QString TFxBancoSisprime::GerarRegistroTrailler240(const QStringList&) {
    RecusarRemessa240(fpNome);
}

void TFxBancoSisprime::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    if (header.Inteiro(77, 3, -1) != fpNumero) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    const QString codigoEmpresa = header.Aparado(27, 20);
    // A file of a single line has no second line: it reads as blanks.
    const LinhaRetorno primeiro = Linha(retorno, 1);
    const QString agencia = primeiro.Aparado(26, fpTamanhoAgencia);
    const QString conta = primeiro.Aparado(30, fpTamanhoConta);
    const QString contaDigito = primeiro.Copiar(37, 1);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(109, 5, 0));
    boleto.DataArquivo = header.Inteiro(95, 6, 0) > 0 ? header.Data(95, 2) : TDateTime(0);
    boleto.DataCreditoLanc = header.Inteiro(380, 6, 0) > 0 ? header.Data(380, 2) : TDateTime(0);
    const bool cpf = primeiro.Inteiro(2, 2, 0) == 11;
    const QString documento = cpf ? primeiro.Copiar(7, 11) : primeiro.Copiar(4, 14);
    ValidarDadosRetorno(agencia, conta, QString(), false);
    // The company code is the one the remittance header sends.
    if (!boleto.LeCedenteRetorno &&
        codigoEmpresa != CampoNumerico(SomenteNumeros(c.CodigoCedente), 20, "código da empresa")) {
        throw EFxBoleto(QStringLiteral("Código da Empresa do arquivo inválido"));
    }
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        try {
            c.SetCNPJCPF(documento);
        } catch (const EFxBoleto&) {
            // A document the validator refuses leaves the beneficiary's number as it was.
        }
        c.CodigoCedente = codigoEmpresa;
        // The name is where the remittance header writes it.
        c.Nome = header.Aparado(47, 30);
        c.SetAgencia(agencia);
        c.SetConta(conta);
        c.AgenciaDigito = QStringLiteral("0");
        c.ContaDigito = contaDigito;
    }

    boleto.ListadeBoletos.Clear();
    if (retorno.size() < 3) {
        return;
    }
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        if (linha.Copiar(1, 1) != QLatin1String("1")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        t->SeuNumero = linha.Copiar(38, 25);
        t->NumeroDocumento = linha.Copiar(117, 10);
        const int ocorrencia = CodigoEstrito(linha, 109, 2, "código de ocorrência não numérico");
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo) ||
                         linha.Inteiro(254, 13, 0) != 0);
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
                const int motivo = CodigoEstrito(linha, 319 + 2 * k, 2, "motivo não numérico");
                if (k == 0 && !sempre && motivo == 0) {
                    t->MotivoRejeicaoComando.append(QStringLiteral("00"));
                    t->DescricaoMotivoRejeicaoComando.append(QStringLiteral("Sem Motivo"));
                } else if (k == 0 || motivo != 0) {
                    t->MotivoRejeicaoComando.append(CodigoDoisDigitos(motivo));
                    t->DescricaoMotivoRejeicaoComando.append(
                        CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, motivo));
                }
            }
        }
        LerDatasEValoresDetalhe400(linha, *t);
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        t->ValorRecebido = linha.Valor(254, 13);
        const QString nossoNumero = linha.Copiar(71, 11);
        if (!SoDigitos(nossoNumero)) {
            linha.Falhar(71, 11, QStringLiteral("nosso número não numérico"));
        }
        t->SetNossoNumero(nossoNumero);
        t->SetCarteira(linha.Copiar(22, 3));
        t->ValorDespesaCobranca = linha.Valor(176, 13);
        t->ValorOutrasDespesas = linha.Valor(189, 13);
        if (linha.Inteiro(296, 6, 0) > 0 || linha.Estrita()) {
            t->DataCredito = linha.Data(296, 2);
        }
    }
}

}  // namespace banking
