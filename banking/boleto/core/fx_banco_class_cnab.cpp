// Generic CNAB 400 and CNAB 240 records, the generic return readers, the check of a return
// file's beneficiary and the default remittance file name.
#include <QDir>
#include <QFileInfo>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_banco_class.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/linha_retorno.h"
#include "platform/fxutil/arredondamento.h"
#include "platform/fxutil/cpf_cnpj.h"
#include "platform/fxutil/texto.h"

namespace banking {

namespace {

QString Brancos(int n) {
    return QString(n, QChar(' '));
}

QString Zeros(int n) {
    return QString(n, QChar('0'));
}

bool ZerosOuBrancos(const QString& t) {
    for (QChar c : t) {
        if (c != QChar('0') && c != QChar(' ')) {
            return false;
        }
    }
    return true;
}

qint64 InteiroOuPadrao(const QString& texto, qint64 padrao) {
    QString t = texto.trimmed();
    if (t.isEmpty()) {
        return padrao;
    }
    for (QChar c : t) {
        if (!c.isDigit() || c.unicode() > '9') {
            return padrao;
        }
    }
    return t.toLongLong();
}

// A date written "DD/MM/YYYY" by a layout operation from the positions pos..pos+len-1.
TDateTime DataDeTexto(const LinhaRetorno& linha, const QString& texto, int pos, int len) {
    QString digitos = texto;
    digitos.remove(QChar('/'));
    if (ZerosOuBrancos(digitos)) {
        return 0;
    }
    // "dd/mm/yyyy" read digit by digit (the general date parser is slow for a whole file).
    QDate d;
    if (texto.size() == 10 && texto[2] == QChar('/') && texto[5] == QChar('/') &&
        InteiroOuPadrao(digitos, -1) >= 0 && digitos.size() == 8) {
        d = QDate(digitos.mid(4, 4).toInt(), digitos.mid(2, 2).toInt(), digitos.left(2).toInt());
    }
    if (!d.isValid()) {
        if (linha.Estrita()) {
            linha.Falhar(pos, len, QStringLiteral("data inválida"));
        }
        return 0;
    }
    return platform::base::DateToTDateTime(d);
}

QString Documento(const QString& cnpjCpf) {
    return platform::fxutil::SomenteLetrasENumeros(cnpjCpf).toUpper();
}

}  // namespace

void TFxBancoClass::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    TDateTime data = FxBoleto().DataArquivo;
    if (data == 0) {
        data = platform::base::DateTimeToTDateTime(FxBoleto().Agora());
    }
    QString r;
    r.reserve(400);
    r += QStringLiteral("01REMESSA01");
    r += CampoTexto(QStringLiteral("COBRANCA"), 15);
    r += CampoNumerico(c.CodigoCedente, 20, QStringLiteral("código do cedente"));
    r += Texto(c.Nome, 30);
    r += CampoNumerico(fpNumero, 3, QStringLiteral("número do banco"));
    r += Texto(fpNome, 15);
    r += FormatarDataCnab(data, QStringLiteral("ddmmyy"));
    r += Brancos(7);
    r += CampoNumerico(fpCodParametroMovimento, 3, QStringLiteral("parâmetro de movimento"),
                       QChar(' '));
    r += CampoNumerico(numeroRemessa, 7, QStringLiteral("número da remessa"));
    r += Brancos(277);
    r += QStringLiteral("000001");
    ConferirTamanhoRegistro(r, 400, QStringLiteral("header CNAB 400"));
    remessa.append(r);
}

void TFxBancoClass::GerarRegistroTrailler400(QStringList& remessa) {
    QString r = QChar('9') + Brancos(393) +
                CampoNumerico(remessa.size() + 1, 6, QStringLiteral("sequencial do registro"));
    ConferirTamanhoRegistro(r, 400, QStringLiteral("trailer CNAB 400"));
    remessa.append(r);
}

QString TFxBancoClass::MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) {
    if (titulo.Mensagem.size() <= 1) {
        return {};
    }
    const TFxCedente& c = Cedente();
    QString r;
    r.reserve(400);
    r += QChar('2');
    for (int i = 1; i <= 4; ++i) {
        r += Texto(titulo.Mensagem.value(i), 80);
    }
    r += Zeros(6) + Zeros(13) + Zeros(6) + Zeros(13) + Brancos(7);
    r += CampoNumerico(InteiroOuPadrao(titulo.Carteira(), 0), 3, QStringLiteral("carteira"));
    r += CampoNumerico(InteiroOuPadrao(platform::fxutil::SomenteNumeros(c.Agencia()), 0), 5,
                       QStringLiteral("agência"));
    r += CampoNumerico(InteiroOuPadrao(platform::fxutil::SomenteNumeros(c.Conta()), 0), 7,
                       QStringLiteral("conta"));
    r += LimparValorCampo(c.ContaDigito);
    TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
    r += LimparValorCampo(nn.NossoNumero) + LimparValorCampo(nn.Digito);
    r += CampoNumerico(nRegistro + 1, 6, QStringLiteral("sequencial do registro"));
    ConferirTamanhoRegistro(r, 400, QStringLiteral("de mensagens (tipo 2)"));
    return r;
}

QString TFxBancoClass::GerarRegistroHeader240(int numeroRemessa) {
    ReiniciarContadores();
    TFxCedente& c = Cedente();
    if (c.ContaDigito.size() > 1 && c.DigitoVerificadorAgenciaConta.trimmed().isEmpty()) {
        c.DigitoVerificadorAgenciaConta = c.ContaDigito.right(1);
    }
    const QDateTime agora = FxBoleto().Agora();
    const TDateTime hoje = platform::base::DateTimeToTDateTime(agora);
    const QString banco = CampoNumerico(fpNumero, 3, QStringLiteral("número do banco"));
    const QString codigoBeneficiario = CodigoBeneficiarioHeader240().trimmed();
    const QString contaOuCodigo =
        !codigoBeneficiario.isEmpty()
            ? CampoNumerico(codigoBeneficiario, 14, QStringLiteral("código do beneficiário"))
            : CampoNumerico(c.Conta(), 12, QStringLiteral("conta")) + CampoDigitoConta() +
                  CampoDigitoAgenciaConta();
    const QString convenio = CampoConvenio(20);
    const QString documento = Documento(c.CNPJCPF());

    QString a;
    a.reserve(240);
    a += banco + QStringLiteral("0000") + QChar('0') + Brancos(9);
    a += CodigoTipoInscricaoBeneficiario();
    a += CampoNumerico(documento, 14, QStringLiteral("CNPJ/CPF do beneficiário"));
    a += convenio;
    a += CampoNumerico(platform::fxutil::SomenteNumeros(c.Agencia()), 5, QStringLiteral("agência"));
    a += CampoDigitoAgencia();
    a += contaOuCodigo;
    a += Texto(c.Nome, 30);
    a += Texto(fpNome, 30);
    a += Brancos(10) + QChar('1');
    a += FormatarDataCnab(hoje, QStringLiteral("ddmmyyyy"));
    a += FormatarDataCnab(hoje, QStringLiteral("hhnnss"));
    a += CampoNumerico(numeroRemessa, 6, QStringLiteral("número da remessa"));
    a += CampoNumerico(fpLayoutVersaoArquivo, 3, QStringLiteral("versão do leiaute do arquivo"));
    a += CampoNumerico(fpDensidadeGravacao, 5, QStringLiteral("densidade de gravação"));
    a += CampoReservadoHeaderArquivo240();
    ConferirTamanhoRegistro(a, 240, QStringLiteral("header de arquivo CNAB 240"));

    const bool documentoValido = documento.size() <= 11 ? platform::fxutil::CPFValido(documento)
                                                        : platform::fxutil::CNPJValido(documento);
    QString l;
    l.reserve(240);
    l += banco + QStringLiteral("0001") + QChar('1') + QChar('R') + QStringLiteral("01") +
         Brancos(2);
    l += CampoNumerico(fpLayoutVersaoLote, 3, QStringLiteral("versão do leiaute do lote"));
    l += QChar(' ');
    l += CodigoTipoInscricaoBeneficiario();
    l += CampoNumerico(documentoValido ? documento : QString(), 15,
                       QStringLiteral("CNPJ/CPF do beneficiário"));
    l += convenio;
    l += CampoNumerico(c.Agencia(), 5, QStringLiteral("agência"));
    l += CampoDigitoAgencia();
    l += contaOuCodigo;
    l += Texto(c.Nome, 30);
    l += Brancos(40) + Brancos(40);
    l += CampoNumerico(numeroRemessa, 8, QStringLiteral("número da remessa"));
    l += FormatarDataCnab(hoje, QStringLiteral("ddmmyyyy"));
    l += Zeros(8) + Brancos(33);
    ConferirTamanhoRegistro(l, 240, QStringLiteral("header de lote CNAB 240"));
    return a + QLatin1String("\r\n") + l;
}

QString TFxBancoClass::GerarRegistroTrailler240(const QStringList& remessa) {
    // The counters belong to this file only: they start again whatever happens here.
    struct Reinicio {
        TFxBancoClass* b;
        ~Reinicio() { b->ReiniciarContadores(); }
    } reinicio{this};
    if (fpQtdRegsLote == 0) {
        fpQtdRegsLote = 3 * static_cast<int>(remessa.size()) - 3;
    }
    const QString banco = CampoNumerico(fpNumero, 3, QStringLiteral("número do banco"));
    QString lote;
    lote.reserve(240);
    lote += banco + QStringLiteral("0001") + QChar('5') + Brancos(9);
    lote += CampoNumerico(fpQtdRegsLote + 2, 6, QStringLiteral("quantidade de registros do lote"));
    // Quantity and total of the titles of each collection kind: simple, bound, pledged and
    // discounted; the notice number stays blank in a remittance.
    for (int k = 0; k < 4; ++k) {
        lote += CampoNumerico(fpQtdTitulosLote[k], 6, QStringLiteral("quantidade de títulos"));
        lote += CampoValor(fpVlrTitulosLote[k], 17, QStringLiteral("valor total dos títulos"));
    }
    lote += Brancos(8) + Brancos(117);
    ConferirTamanhoRegistro(lote, 240, QStringLiteral("trailer de lote CNAB 240"));

    QString arquivo;
    arquivo.reserve(240);
    arquivo += banco + QStringLiteral("9999") + QChar('9') + Brancos(9) + QStringLiteral("000001");
    arquivo += CampoNumerico(fpQtdRegsLote + 4, 6, QStringLiteral("quantidade de registros"));
    arquivo += QStringLiteral("000000") + Brancos(205);
    ConferirTamanhoRegistro(arquivo, 240, QStringLiteral("trailer de arquivo CNAB 240"));
    return lote + QLatin1String("\r\n") + arquivo;
}

void TFxBancoClass::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = CabecalhoRetorno(*this, retorno, 77, fpNumero);
    const LinhaRetorno primeiro = Linha(retorno, 1);
    const QString codigoEmpresa = header.Aparado(27, 20);
    const QString nomeCedente = header.Aparado(47, 30);
    const QString agencia = primeiro.Aparado(PosicaoAgenciaRetorno(), TamanhoAgenciaRetorno());
    const int posConta = PosicaoContaRetorno();
    const int tamConta = TamanhoContaRetorno();
    const QString conta = primeiro.Aparado(posConta, tamConta);
    const QString digitoConta = primeiro.Copiar(posConta + tamConta, 1);
    const bool cpf = primeiro.Inteiro(2, 2, 0) == 11;
    const QString documento = cpf ? primeiro.Copiar(7, 11) : primeiro.Copiar(4, 14);
    // The company code, agency and account are compared by BeneficiarioRetornoPadrao400.

    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(109, 5, 0));
    if (header.Inteiro(95, 6, 0) > 0) {
        boleto.DataArquivo = header.Data(95, 2);
    }
    if (header.Inteiro(380, 6, 0) > 0) {
        boleto.DataCreditoLanc = header.Data(380, 2);
    }
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        try {
            c.SetCNPJCPF(documento);
        } catch (const EFxBoleto&) {
            // A document the validator refuses leaves the beneficiary's number as it was.
        }
        c.CodigoCedente = codigoEmpresa;
        c.Nome = nomeCedente;
        GuardarContaCedente(c, agencia, conta, digitoConta);
    }

    boleto.ListadeBoletos.Clear();
    TFxTitulo* ultimo = nullptr;
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        const QString tipoRegistro = linha.Copiar(1, 1);
        if (tipoRegistro == QLatin1String("4")) {
            // A type-4 line completes the title read before it; without one the file is out
            // of order and nothing of it is taken.
            if (ultimo == nullptr) {
                throw EFxBoleto(QStringLiteral("Linha %1 do arquivo de retorno: registro tipo 4 "
                                               "antes de qualquer registro de detalhe.")
                                    .arg(linha.Numero()));
            }
            LerRetorno400Transacao4(*ultimo, linha.Texto());
            continue;
        }
        if (tipoRegistro != QLatin1String("1")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        ultimo = t;
        const int codOcorrencia = static_cast<int>(linha.Inteiro(109, 2, 0));
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codOcorrencia);
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo) ||
                         !ZerosOuBrancos(linha.Copiar(254, 13)));

        t->SeuNumero = linha.Copiar(38, 25);
        t->NumeroDocumento = linha.Copiar(117, 10);

        // Rejection codes.
        if (codOcorrencia == 19) {
            const QString codigo = linha.Copiar(295, 1);
            t->MotivoRejeicaoComando.append(codigo);
            t->DescricaoMotivoRejeicaoComando.append(codigo == QLatin1String("A")
                                                         ? QStringLiteral("A - Aceito")
                                                         : QStringLiteral("D - Desprezado"));
        } else {
            static const int kComMotivo[] = {2, 6, 9, 10, 12, 13, 14, 15, 17, 33};
            const bool exigeMotivo = std::find(std::begin(kComMotivo), std::end(kComMotivo),
                                               codOcorrencia) != std::end(kComMotivo);
            for (int k = 0; k < 5; ++k) {
                QString codigo = linha.Copiar(319 + 2 * k, 2);
                if (codigo == QLatin1String("  ")) {
                    codigo = QStringLiteral("00");
                }
                if (k == 0 && !exigeMotivo && InteiroOuPadrao(codigo, -1) == 0) {
                    t->MotivoRejeicaoComando.append(QStringLiteral("00"));
                    t->DescricaoMotivoRejeicaoComando.append(QStringLiteral("Sem Motivo"));
                    continue;
                }
                t->MotivoRejeicaoComando.append(codigo);
                t->DescricaoMotivoRejeicaoComando.append(
                    CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, codigo));
            }
        }

        LerDatasEValoresDetalhe400(linha, *t);
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        t->ValorRecebido = linha.Valor(254, 13);
        t->ValorPago = t->ValorRecebido;
        t->SetNossoNumero(DefineNossoNumeroRetorno(linha.Texto()));
        t->SetCarteira(linha.Copiar(PosicaoCarteiraRetorno(), 3));
        t->ValorDespesaCobranca = linha.Valor(176, 13);
        t->ValorOutrasDespesas = linha.Valor(189, 13);
        t->Liquidacao.Banco = static_cast<int>(linha.Inteiro(166, 3, -1));
        t->Liquidacao.Agencia = linha.Copiar(169, 4);
        t->Liquidacao.Origem.clear();
        if (linha.Inteiro(296, 6, 0) > 0 || linha.Estrita()) {
            t->DataCredito = linha.Data(296, 2);
        }
    }
}

void TFxBancoClass::LerRetorno240(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = CabecalhoRetorno(*this, retorno, 1, fpNumero);
    const QString nomeCedente = header.Aparado(73, 30);
    const QString documento = DefinerCnpjCPFRetorno240(header.Texto());
    const QString convenio = header.Aparado(33, 20);

    // The beneficiary is compared by BeneficiarioRetorno unless it is taken from the file.
    boleto.DataArquivo = header.Data(144, 146, 148, 4);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(158, 6, 0));
    if (boleto.LeCedenteRetorno) {
        c.Nome = nomeCedente;
        try {
            c.SetCNPJCPF(documento);
        } catch (const EFxBoleto&) {
            // A document the validator refuses leaves the beneficiary's number as it was.
        }
        c.Convenio = convenio;
        c.SetAgencia(header.Aparado(PosicaoAgenciaRetorno(), 5));
        c.AgenciaDigito = header.Aparado(DefinePosicaoAgenciaDigiretorno(), 1);
        if (!CodigoBeneficiarioHeader240().trimmed().isEmpty()) {
            c.CodigoCedente = header.Aparado(59, 14);
        } else {
            c.SetConta(header.Aparado(PosicaoContaRetorno(), 12));
            c.ContaDigito = header.Aparado(DefinePosicaoContaDigitoRetorno(), 1);
        }
        c.SetTipoInscricao(header.Copiar(18, 1) == QLatin1String("1") ? pFisica : pJuridica);
    }

    LerTitulosSegmentos240(
        *this, retorno,
        [&](LinhaRetorno& linha, TFxTitulo& titulo) {
            titulo.OcorrenciaOriginal.Tipo =
                CodOcorrenciaToTipo(static_cast<int>(linha.Inteiro(16, 2, 0)));
            linha.SetEstrita(EhOcorrenciaLiquidacao(titulo.OcorrenciaOriginal.Tipo));
            titulo.SeuNumero = DefineSeuNumeroRetorno(linha.Texto());
            titulo.NumeroDocumento = DefineNumeroDocumentoRetorno(linha.Texto());
            titulo.SetCarteira(linha.Copiar(PosicaoCarteiraRetorno(), fpTamanhoCarteira));
            const QString carac = linha.Copiar(58, 1);
            if (!carac[0].isDigit() || carac[0].unicode() > '9') {
                linha.Falhar(58, 1, QStringLiteral("característica do título não numérica"));
            }
            GuardarCaracteristica240(titulo, carac.toInt());
            TDateTime vencimento = linha.Data(74, 76, 78, 4);
            if (vencimento > 0) {
                titulo.SetVencimento(vencimento);
            }
            titulo.SetValorDocumento(linha.Valor(82, 15));
            titulo.SetNossoNumero(DefineNossoNumeroRetorno(linha.Texto()));
            titulo.ValorDespesaCobranca = linha.Valor(199, 15);
            DefineRejeicaoComplementoRetorno(linha.Texto(), titulo);
        },
        [&](LinhaRetorno& linha, TFxTitulo& titulo) {
            linha.SetEstrita(EhOcorrenciaLiquidacao(titulo.OcorrenciaOriginal.Tipo) ||
                             !ZerosOuBrancos(linha.Copiar(78, 15)));
            titulo.ValorIOF = linha.Valor(63, 15);
            titulo.ValorAbatimento = linha.Valor(48, 15);
            titulo.ValorDesconto = linha.Valor(33, 15);
            titulo.ValorMoraJuros = linha.Valor(18, 15).ToDouble();
            titulo.ValorOutrosCreditos = linha.Valor(123, 15);
            titulo.ValorOutrasDespesas = linha.Valor(108, 15);
            titulo.ValorRecebido = linha.Valor(78, 15);
            titulo.DataOcorrencia =
                DataDeTexto(linha, DataOcorrenciaRetorno240(linha.Texto()), 138, 8);
            titulo.DataCredito = linha.Data(146, 148, 150, 4);
            DefineCanalLiquidacaoRetorno240(linha.Texto(), titulo);
        });
}

void TFxBancoClass::DefineRejeicaoComplementoRetorno(const QString& linha, TFxTitulo& titulo) {
    for (int k = 0; k < 5; ++k) {
        const QString codigo = linha.mid(213 + 2 * k, 2);
        const QString aparado = codigo.trimmed();
        if (aparado.isEmpty() || aparado == QLatin1String("00")) {
            continue;
        }
        // The code as read: a layout's table answers letter codes ("A1") as well as numbers,
        // and a layout without an integer table still gives its text.
        titulo.MotivoRejeicaoComando.append(codigo);
        titulo.DescricaoMotivoRejeicaoComando.append(
            CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal.Tipo, codigo));
    }
}

TabelaBeneficiarioRetorno TFxBancoClass::BeneficiarioRetorno(const QStringList& retorno) {
    if (retorno.isEmpty() || retorno[0].size() != 240) {
        return BeneficiarioDetalhe400(retorno);
    }
    using platform::fxutil::SomenteNumeros;
    const TFxCedente& c = Cedente();
    using I = ItemBeneficiario;
    TabelaBeneficiarioRetorno t;
    t.campos = {{I::Documento, 0, 19, 14, Documento(c.CNPJCPF())},
                {I::Convenio, 0, 33, 20, c.Convenio},
                {I::Agencia, 0, 53, 5, SomenteNumeros(c.Agencia())}};
    // A layout that writes its beneficiary code in place of the account gets it back there.
    const QString codigo = CodigoBeneficiarioHeader240().trimmed();
    if (!codigo.isEmpty()) {
        t.campos.push_back({I::Conta, 0, 59, 14, codigo});
    } else {
        t.campos.push_back({I::Conta, 0, 59, 12, SomenteNumeros(c.Conta())});
    }
    return t;
}

TabelaBeneficiarioRetorno TFxBancoClass::BeneficiarioDetalhe400(const QStringList& retorno) {
    TabelaBeneficiarioRetorno t;
    if (retorno.size() < 2) {
        return t;
    }
    const QString& primeiro = retorno[1];
    const QString tipo = primeiro.mid(0, 1);
    const QString inscricao = primeiro.mid(1, 2);
    if ((tipo == QLatin1String("1") || tipo == QLatin1String("7")) &&
        (inscricao == QLatin1String("01") || inscricao == QLatin1String("02"))) {
        t.campos.push_back({ItemBeneficiario::Documento, 1, 4, 14, Documento(Cedente().CNPJCPF())});
    } else {
        t.ausentes.push_back({ItemBeneficiario::Documento,
                              QStringLiteral("o primeiro detalhe não traz o CNPJ/CPF do "
                                             "beneficiário")});
    }
    return t;
}

TabelaBeneficiarioRetorno TFxBancoClass::BeneficiarioSoDocumento400(const QStringList& retorno,
                                                                    const QString& banco) {
    using I = ItemBeneficiario;
    TabelaBeneficiarioRetorno t = BeneficiarioDetalhe400(retorno);
    const QString motivo = QStringLiteral("o retorno do %1 não traz %2 do beneficiário");
    t.Ausente(I::Agencia, motivo.arg(banco, QStringLiteral("a agência")));
    t.Ausente(I::Conta, motivo.arg(banco, QStringLiteral("a conta")));
    t.Ausente(I::Convenio, motivo.arg(banco, QStringLiteral("o código")));
    return t;
}

TabelaBeneficiarioRetorno TFxBancoClass::BeneficiarioAgenciaContaHeader400(
    const QStringList& retorno) {
    using platform::fxutil::SomenteNumeros;
    TabelaBeneficiarioRetorno t = BeneficiarioDetalhe400(retorno);
    t.Definir({ItemBeneficiario::Agencia, 0, 27, 4, SomenteNumeros(Cedente().Agencia())});
    t.Definir({ItemBeneficiario::Conta, 0, 32, 8, SomenteNumeros(Cedente().Conta())});
    return t;
}

TabelaBeneficiarioRetorno TFxBancoClass::BeneficiarioRetornoPadrao400(const QStringList& retorno) {
    if (retorno.isEmpty() || retorno[0].size() == 240) {
        return TFxBancoClass::BeneficiarioRetorno(retorno);
    }
    return BeneficiarioCodigoEmpresa400(retorno, Cedente().CodigoCedente, PosicaoAgenciaRetorno(),
                                        TamanhoAgenciaRetorno(), PosicaoContaRetorno(),
                                        TamanhoContaRetorno());
}

TabelaBeneficiarioRetorno TFxBancoClass::BeneficiarioCodigoHeader400(const QStringList& retorno,
                                                                     int posicao, int tamanho,
                                                                     const QString& palavras) {
    TabelaBeneficiarioRetorno t = BeneficiarioDetalhe400(retorno);
    t.Definir({ItemBeneficiario::Convenio, 0, posicao, tamanho, Cedente().CodigoCedente, palavras,
               0, 0, true});
    return t;
}

TabelaBeneficiarioRetorno TFxBancoClass::BeneficiarioCodigoDetalhe400(const QStringList& retorno,
                                                                      int posicao, int tamanho,
                                                                      const QString& palavras) {
    TabelaBeneficiarioRetorno t = BeneficiarioDetalhe400(retorno);
    t.Definir({ItemBeneficiario::Convenio, 1, posicao, tamanho, Cedente().CodigoCedente, palavras,
               0, 0, true});
    return t;
}

TabelaBeneficiarioRetorno TFxBancoClass::BeneficiarioCodigoEmpresa400(const QStringList& retorno,
                                                                      const QString& codigo,
                                                                      int posAgencia,
                                                                      int tamAgencia, int posConta,
                                                                      int tamConta) {
    using platform::fxutil::SomenteNumeros;
    using I = ItemBeneficiario;
    const TFxCedente& c = Cedente();
    TabelaBeneficiarioRetorno t = BeneficiarioDetalhe400(retorno);
    t.Definir({I::Agencia, 1, posAgencia, tamAgencia, SomenteNumeros(c.Agencia())});
    t.Definir({I::Conta, 1, posConta, tamConta, SomenteNumeros(c.Conta())});
    t.Definir(
        {I::Convenio, 0, 27, 20, codigo, QStringLiteral("Código da Empresa do arquivo inválido")});
    return t;
}

TabelaBeneficiarioRetorno TFxBancoClass::BeneficiarioSemConta240(const QStringList& retorno) {
    TabelaBeneficiarioRetorno t = TFxBancoClass::BeneficiarioRetorno(retorno);
    if (!retorno.isEmpty() && retorno[0].size() == 240) {
        t.Ausente(ItemBeneficiario::Agencia,
                  QStringLiteral("o header de arquivo deixa 53-58 em branco"));
        t.Ausente(ItemBeneficiario::Conta,
                  QStringLiteral("o header de arquivo deixa 59-71 em branco"));
    }
    return t;
}

CampoBeneficiario TFxBancoClass::DocumentoInvalidoHeader240() {
    CampoBeneficiario campo{ItemBeneficiario::Documento,
                            0,
                            19,
                            14,
                            Documento(Cedente().CNPJCPF()),
                            QStringLiteral("CNPJ\\CPF do arquivo inválido")};
    campo.conferidoEmBranco = true;
    return campo;
}

bool TFxBancoClass::ConvenioLongo400(const QStringList& retorno) {
    return !retorno.isEmpty() && !ValorComparadoBeneficiario(retorno[0].mid(149, 7)).isEmpty();
}

CampoBeneficiario TFxBancoClass::ConvenioCurtoOuLongo400(const QStringList& retorno) {
    const bool longo = ConvenioLongo400(retorno);
    return {ItemBeneficiario::Convenio, 0, longo ? 150 : 41, longo ? 7 : 6, Cedente().Convenio};
}

QString TFxBancoClass::CalcularNomeArquivoRemessa() {
    const TFxBoleto& boleto = FxBoleto();
    if (!boleto.NomeArqRemessa.isEmpty()) {
        return QDir(boleto.DirArqRemessa).filePath(boleto.NomeArqRemessa);
    }
    const QString base =
        QStringLiteral("cb") + FormatarDataCnab(platform::base::DateTimeToTDateTime(boleto.Agora()),
                                                QStringLiteral("ddmm"));
    int limite = 1;
    for (int i = 0; i < FDigitosSequencialArquivoRemessa; ++i) {
        limite *= 10;
    }
    return PrimeiroNomeLivreRemessa(base, 1, limite - 1, FDigitosSequencialArquivoRemessa,
                                    QStringLiteral(".rem"));
}

QString TFxBancoClass::PrimeiroNomeLivreRemessa(const QString& base, int primeiro, int ultimo,
                                                int digitos, const QString& extensao) const {
    const TFxBoleto& boleto = FxBoleto();
    const QDir pasta(boleto.DirArqRemessa);
    for (int n = primeiro; n <= ultimo; ++n) {
        const QString candidato = pasta.filePath(
            base + QString::number(n).rightJustified(digitos, QChar('0')) + extensao);
        if (!QFileInfo::exists(candidato)) {
            return candidato;
        }
    }
    throw EFxBoleto(QStringLiteral("Não há mais nomes livres para arquivos de remessa do dia em %1")
                        .arg(boleto.DirArqRemessa));
}

void TFxBancoClass::LerDatasEValoresDetalhe400(const LinhaRetorno& linha, TFxTitulo& titulo) {
    if (linha.Inteiro(111, 6, 0) > 0 || linha.Estrita()) {
        titulo.DataOcorrencia = linha.Data(111, 2);
    }
    if (linha.Inteiro(147, 6, 0) > 0 || linha.Estrita()) {
        const TDateTime v = linha.Data(147, 2);
        if (v > 0) {
            titulo.SetVencimento(v);
        }
    }
    titulo.SetValorDocumento(linha.Valor(153, 13));
    titulo.ValorIOF = linha.Valor(215, 13);
    titulo.ValorAbatimento = linha.Valor(228, 13);
    titulo.ValorDesconto = linha.Valor(241, 13);
}

void TFxBancoClass::LerVencimentoEValorSegmentoT240(const LinhaRetorno& linha, TFxTitulo& titulo,
                                                    int posAno, int larguraAno) {
    if (linha.Inteiro(74, 8, 0) > 0 || linha.Estrita()) {
        const TDateTime v = linha.Data(74, 76, posAno, larguraAno);
        if (v > 0) {
            titulo.SetVencimento(v);
        }
    }
    titulo.SetValorDocumento(linha.Valor(82, 15));
    titulo.ValorDespesaCobranca = linha.Valor(199, 15);
}

void TFxBancoClass::LerValoresSegmentoU240(const LinhaRetorno& linha, TFxTitulo& titulo) {
    LerEncargosSegmentoU240(linha, titulo);
    titulo.ValorPago = linha.Valor(78, 15);
    titulo.ValorRecebido = linha.Valor(93, 15);
    titulo.ValorOutrasDespesas = linha.Valor(108, 15);
    titulo.ValorOutrosCreditos = linha.Valor(123, 15);
}

void TFxBancoClass::LerDatasSegmentoU240(const LinhaRetorno& linha, TFxTitulo& titulo,
                                         int digitosConferidos) {
    if (linha.Inteiro(138, digitosConferidos, 0) > 0 || linha.Estrita()) {
        titulo.DataOcorrencia = linha.Data(138, 4);
    }
    if (linha.Inteiro(146, digitosConferidos, 0) > 0) {
        titulo.DataCredito = linha.Data(146, 4);
    }
}

void TFxBancoClass::LerMotivoSegmentoW240(const LinhaRetorno& linha, TFxTitulo& titulo) {
    const QString motivo = linha.Copiar(29, 2);
    if (!motivo.at(0).isDigit() || !motivo.at(1).isDigit() || motivo.at(0) > QChar('9') ||
        motivo.at(1) > QChar('9')) {
        linha.Falhar(29, 2, QStringLiteral("motivo não numérico"));
    }
    titulo.MotivoRejeicaoComando.append(motivo);
    titulo.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(
        CodOcorrenciaToTipo(static_cast<int>(linha.Inteiro(16, 2, 0))), motivo.toInt()));
}

}  // namespace banking
